/*
 * Translates between bytes and text, three bytes to four characters of six bits each. Both
 * directions index the same alphabet, so text can be read back only with the alphabet that wrote
 * it.
 */
#include "services/storage/ZtBase64.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace ztlib {

namespace {

constexpr std::string_view kAlphabet = "HeronQ7vBt+Zk3MxWa9LcUj0yFs5PdGm/Rw2NhYb8KuEq4TfXi1CzVl6SgAODpIJ";
constexpr char kPadding = '=';
constexpr std::size_t kGroupBytes = 3;
constexpr std::size_t kGroupCharacters = 4;

} // namespace

ZtBase64* ZtBase64::getInstance()
{
    static ZtBase64 instance = [] {
        engine::logLine("new ZtBase64 Object.");
        return ZtBase64(kAlphabet);
    }();
    return &instance;
}

std::string ZtBase64::base64Encode(std::string_view bytes) const
{
    std::string text;
    for (std::size_t start = 0; start < bytes.size(); start += kGroupBytes) {
        const std::string_view group = bytes.substr(start, kGroupBytes);
        unsigned bits = 0;
        // Missing bytes count as zero, so the first byte always ends up in the top eight of the 24
        // bits. The unsigned cast keeps a byte above 127 from spreading sign bits over the others.
        for (std::size_t i = 0; i < kGroupBytes; ++i)
            bits = bits << 8 | (i < group.size() ? static_cast<unsigned char>(group[i]) : 0);
        // A group of n bytes yields n + 1 characters, and padding fills the rest. The single byte
        // 65 gives the indexes 16 and 16, then "==".
        for (std::size_t i = 0; i < kGroupCharacters; ++i)
            text += i <= group.size() ? getChar(bits >> (18 - 6 * i) & 63) : kPadding;
    }
    return text;
}

std::string ZtBase64::base64Decode(std::string_view text) const
{
    std::string bytes;
    for (; text.size() >= kGroupCharacters; text.remove_prefix(kGroupCharacters)) {
        int index[kGroupCharacters];
        std::ranges::transform(text.substr(0, kGroupCharacters), index,
                               [this](char c) { return getCharIndex(c); });
        // Indexes 16 and 16 give 64 | 1, the byte 65 again. Padding has index -1, which ends the
        // loop at one of the checks below.
        bytes += static_cast<char>(index[0] << 2 | index[1] >> 4);
        if (index[2] < 0)
            break;
        bytes += static_cast<char>(index[1] << 4 | index[2] >> 2);
        if (index[3] < 0)
            break;
        bytes += static_cast<char>(index[2] << 6 | index[3]);
    }
    return bytes;
}

int ZtBase64::getCharIndex(unsigned char character) const
{
    const std::size_t index = m_alphabet.find(static_cast<char>(character));
    return index == std::string_view::npos ? -1 : static_cast<int>(index);
}

} // namespace ztlib
