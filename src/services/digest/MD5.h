#pragma once

#include <array>
#include <iosfwd>
#include <md5.h>
#include <string>

namespace ztlib {

// The MD5 message digest of RFC 1321, fed piece by piece. It tells files apart; it is no defence against
// someone who means to forge one.
class MD5 {
public:
    using Digest = std::array<unsigned char, MD5_DIGEST_LENGTH>;

    MD5() { reset(); }
    explicit MD5(const std::string& text) : MD5() { update(text); }
    MD5(const void* bytes, std::size_t length) : MD5() { update(bytes, length); }
    explicit MD5(std::ifstream& file) : MD5() { update(file); }

    void reset();
    void update(const void* bytes, std::size_t length);
    void update(const std::string& text) { update(text.data(), text.size()); }
    // Reads to the end of the file.
    void update(std::ifstream& file);

    // Of everything fed so far.
    Digest digest() const;
    // 32 lowercase hexadecimal digits.
    std::string toString() const;
    static std::string bytesToHexString(const unsigned char* bytes, std::size_t length);

private:
    static constexpr const char* HEX = "0123456789abcdef";

    MD5_CTX m_context{};
};

} // namespace ztlib
