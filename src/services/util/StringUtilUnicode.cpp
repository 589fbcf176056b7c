/*
 * Converts UTF-8 to code points and back, and searches and cuts vectors of code points.
 * UniCharToUTF8 and UTF8StrToUnicode do the conversions from the same tables, and the string and
 * vector functions wrap them by supplying buffers. Bytes that cannot start a sequence and code
 * points too large for four bytes are dropped, so a round trip can shorten such input.
 */
#include "services/util/StringUtil.h"

#include <algorithm>
#include <bit>

namespace {

constexpr int kMaxSequence = 4;
// By the length of a sequence, less one: the marker of its first byte and the largest code point it holds.
constexpr unsigned kLeadMarkers[kMaxSequence] = {0x00, 0xC0, 0xE0, 0xF0};
// These must stay in ascending order, as the encoder searches them with lower_bound.
constexpr unsigned kLargestCodePoints[kMaxSequence] = {0x7F, 0x7FF, 0xFFFF, 0x1FFFFF};
// Every further byte carries six bits.
constexpr unsigned kTailMarker = 0x80;
constexpr unsigned kTailMask = 0x3F;
constexpr int kTailBits = 6;

// 0 for a byte that cannot start a sequence.
int sequenceLength(unsigned char lead)
{
    // The leading one bits tell the length: none is ASCII, and 0xC3, binary 11000011, starts a
    // sequence of two. A single one marks a further byte, which cannot come first.
    const int ones = std::countl_one(lead);
    if (ones == 0)
        return 1;
    return ones == 1 || ones > kMaxSequence ? 0 : ones;
}

// The part of a range that lies inside the vector, as two indexes.
std::pair<long, long> clampedRange(const std::vector<wchar_t>& codePoints, long start, long count)
{
    const long first = std::clamp(start, 0L, std::ssize(codePoints));
    // The end counts from the unclamped start: with 5 elements, start -2 and count 4 give indexes
    // 0 to 2. A negative count gives an empty range, since the end cannot fall below `first`.
    return {first, std::clamp(start + count, first, std::ssize(codePoints))};
}

} // namespace

int StringUtil::UniCharToUTF8(wchar_t codePoint, char* out)
{
    auto bits = static_cast<unsigned>(codePoint);
    // The first limit that is not below the code point gives the length: 0x20AC is above 0x7F and
    // 0x7FF but within 0xFFFF, so it takes 3 bytes. Beyond the last limit the search ends past the
    // table and the length becomes 5, which is refused below.
    const int length =
        1 + static_cast<int>(std::ranges::lower_bound(kLargestCodePoints, bits) - kLargestCodePoints);
    if (length > kMaxSequence)
        return 0;
    if (out) {
        // Filling from the back puts the lowest six bits last and leaves in `bits` just what
        // belongs in the first byte. 0x20AC becomes E2 82 AC.
        for (int i = length - 1; i > 0; --i, bits >>= kTailBits)
            out[i] = static_cast<char>(kTailMarker | (bits & kTailMask));
        out[0] = static_cast<char>(kLeadMarkers[length - 1] | bits);
    }
    return length;
}

int StringUtil::UTF8StrToUnicode(const char* text, int length, wchar_t* out, int capacity)
{
    int count = 0;
    for (int at = 0; at < length && (capacity == 0 || count < capacity);) {
        const auto lead = static_cast<unsigned char>(text[at++]);
        const int sequence = sequenceLength(lead);
        if (sequence == 0)
            continue;
        // `at` is already past the first byte. A sequence cut off by the end of the text stops the
        // decoding and is not counted.
        if (sequence - 1 > length - at)
            break;
        // The exclusive or takes the length marker off: 0xE2 leaves 2, to which each further byte
        // adds six bits.
        unsigned bits = lead ^ kLeadMarkers[sequence - 1];
        for (int i = 1; i < sequence; ++i)
            bits = bits << kTailBits | (text[at++] & kTailMask);
        if (out)
            out[count] = static_cast<wchar_t>(bits);
        ++count;
    }
    return count;
}

std::vector<wchar_t> StringUtil::s2wcv(std::string_view text)
{
    // A code point takes at least one byte, so the byte count is always room enough and no
    // capacity need be passed. The surplus is cut off afterwards.
    std::vector<wchar_t> codePoints(text.size());
    codePoints.resize(UTF8StrToUnicode(text.data(), static_cast<int>(text.size()), codePoints.data(), 0));
    return codePoints;
}

std::string StringUtil::wcv2s(const std::vector<wchar_t>& codePoints)
{
    return ws2s({codePoints.data(), codePoints.size()});
}

int StringUtil::wcFind(const std::vector<wchar_t>& codePoints, wchar_t wanted)
{
    const auto found = std::ranges::find(codePoints, wanted);
    return found == codePoints.end() ? -1 : static_cast<int>(found - codePoints.begin());
}

std::vector<wchar_t> StringUtil::wcSub(const std::vector<wchar_t>& codePoints, int start, int count)
{
    const auto [first, last] = clampedRange(codePoints, start, count);
    return {codePoints.begin() + first, codePoints.begin() + last};
}

void StringUtil::wcErase(std::vector<wchar_t>& codePoints, int start, int count)
{
    const auto [first, last] = clampedRange(codePoints, start, count);
    codePoints.erase(codePoints.begin() + first, codePoints.begin() + last);
}

std::wstring StringUtil::s2ws(std::string_view text)
{
    const std::vector<wchar_t> codePoints = s2wcv(text);
    return {codePoints.begin(), codePoints.end()};
}

std::string StringUtil::ws2s(std::wstring_view text)
{
    std::string result;
    char sequence[kMaxSequence];
    // A code point that cannot be encoded has length 0 and adds nothing.
    for (wchar_t codePoint : text)
        result.append(sequence, UniCharToUTF8(codePoint, sequence));
    return result;
}
