#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

// What the row readers share: cutting the texts that hold numbers, and bringing a table's units into the
// game's. Pieces are what lies between separators, the empty ones dropped; fields keep the empty ones.
namespace row {

std::vector<std::string> pieces(std::string_view text, char separator);
std::vector<std::string> fields(std::string_view text, char separator);
// The pieces between commas, as numbers.
std::vector<int> ints(std::string_view text);
std::vector<float> floats(std::string_view text);
// The fields between commas, as numbers.
std::vector<int> intFields(std::string_view text);
std::vector<float> floatFields(std::string_view text);
// Four percentages as fractions; zeros for any other count.
std::array<float, 4> fourFractions(std::string_view text);

float fraction(float percent);
// Toward zero, and safe for whatever a damaged file holds.
int truncated(double value);
// Halves away from zero.
int rounded(double value);
// The frame interval is a single-precision quotient, so half a second truncates to 29 frames.
int truncatedFrames(float seconds);
int roundedFrames(float seconds);

// A wave's step and start, "x,y" on the 640-wide field. Any other count of numbers leaves x and y alone.
void readStep(std::string_view text, int& x, int& y);
bool readStart(std::string_view text, int& x, int& y);

} // namespace row
