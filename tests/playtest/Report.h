#pragma once

#include <string>

class GameDriver;

// The state of the game as one line of JSON.
std::string reportLine(const GameDriver& game);

// The JSON of one key of the report. "items.7" is that item's count, 0 if it was never held;
// "plane_levels.2" and "popups.0" pick from their lists. Throws a Failure for a key that does not exist.
std::string reportValue(const GameDriver& game, const std::string& key);
