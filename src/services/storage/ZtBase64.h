#pragma once

#include <string>
#include <string_view>

namespace ztlib {

// Base64 with '=' padding over an alphabet in an order of our own. Every stored setting is written with
// it, so the order must never change.
class ZtBase64 {
public:
    static ZtBase64* getInstance();
    // A codec over another alphabet of 64 characters, which must outlive it.
    explicit ZtBase64(std::string_view alphabet) : m_alphabet(alphabet) {}

    std::string base64Encode(std::string_view bytes) const;
    // Stops at the first padding, and drops a last group of fewer than four characters.
    std::string base64Decode(std::string_view text) const;
    char getChar(int index) const { return m_alphabet[index]; }
    // -1 for a character outside the alphabet.
    int getCharIndex(unsigned char character) const;

private:
    std::string_view m_alphabet;
};

} // namespace ztlib
