#pragma once

#include "engine/core/Object.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Node;
}

// The small helpers that belong to no class.

// Reseeds the shared generator with the time in seconds plus the salt, then draws from min to max, both
// included: calls within one second need different salts to give different numbers.
long long randomSection(long long min, long long max, int salt);
// Milliseconds since the epoch.
long long getNowSystemTime();
int hexToInt(std::string_view text);

// Not used by the game.
std::string putStringTogether(const std::string& first, const std::string& second);
std::string addChar(const std::string& text, char character);
std::string percentStringFromFenZi(int numerator, int denominator);
// "hh:mm:ss"; whole days are dropped.
std::string dateStringWithInterval(long seconds);
// The text of an XML attribute, which may be null.
int convertXmlToInt(const char* text);
float convertXmlToFloat(const char* text);
std::string convertFileLengthToString(int bytes);
std::string stringValueFromNumber(int number);
void str_replace(std::string& text, std::string_view from, std::string_view to);
std::string trim(std::string_view text);
std::vector<std::string> split(std::string_view text, std::string_view separator);
// Reseeds with the time; 0 to max, both included.
int randomInt(int max);
// The seconds that a slide over so many points should take.
float getMoveAnimTime(float distance);
// Stable. `compare` answers 1 when its first argument belongs after its second.
void sortArray(std::vector<engine::Ref<engine::Object>>& objects,
               const std::function<int(engine::Object*, engine::Object*)>& compare);
void removeNodeAndCleanArray(std::vector<engine::Ref<engine::Node>>& nodes);
void removeObjectArray(std::vector<engine::Ref<engine::Object>>& objects);
