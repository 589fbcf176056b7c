#pragma once

#include <string>
#include <string_view>

// Cutting UTF-8 text by characters. A character is one byte and all the continuation bytes after it,
// so malformed text is still cut somewhere and never read past its end.

// As a count: everything that is left.
constexpr unsigned kUtf8ToEnd = ~0u;

// Moves past one character and returns its length in bytes; 0 at the end.
int IncUtf8StringIterator(std::string::const_iterator& position, const std::string::const_iterator& end);
// Where character `index` starts, or the end.
std::string::const_iterator Utf8PositionToIterator(const std::string& text, unsigned index);
std::string Utf8SubStr(const std::string& text, unsigned start, unsigned count);
int Utf8StringSize(std::string_view text);
// The character that the text starts with; empty for the empty text.
std::string_view Utf8FirstCharacter(std::string_view text);
