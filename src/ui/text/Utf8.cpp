/*
 * Steps through UTF-8 text one character at a time. Utf8FirstCharacter alone decides where a
 * character ends, and the other functions build on it, so they agree on malformed text too.
 */
#include "ui/text/Utf8.h"

std::string_view Utf8FirstCharacter(std::string_view text)
{
    size_t length = 1;
    // Continuation bytes have 10 as their top bits. "字" is a lead byte and two of these, so its
    // length is 3.
    while (length < text.size() && (text[length] & 0xC0) == 0x80)
        ++length;
    return text.substr(0, length);
}

int IncUtf8StringIterator(std::string::const_iterator& position, const std::string::const_iterator& end)
{
    const int length = static_cast<int>(Utf8FirstCharacter({position, end}).size());
    position += length;
    return length;
}

std::string::const_iterator Utf8PositionToIterator(const std::string& text, unsigned index)
{
    auto position = text.begin();
    // A step of 0 means the end, which stops even a huge index.
    while (index > 0 && IncUtf8StringIterator(position, text.end()) > 0)
        --index;
    return position;
}

std::string Utf8SubStr(const std::string& text, unsigned start, unsigned count)
{
    std::string rest(Utf8PositionToIterator(text, start), text.end());
    rest.erase(Utf8PositionToIterator(rest, count), rest.cend());
    return rest;
}

int Utf8StringSize(std::string_view text)
{
    int count = 0;
    for (; !text.empty(); ++count)
        text.remove_prefix(Utf8FirstCharacter(text).size());
    return count;
}
