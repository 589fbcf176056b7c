#pragma once

#include <string>

// The wall clock and the local calendar.
class DateTimeUtil {
public:
    // Milliseconds since the epoch.
    static long long getNowSystemTime();
    // Today as the number yyyymmdd.
    static int getCurDateNumber();

    // Not used by the game.
    // Seconds since the epoch of a local time in strptime's format; -1 when the text does not fit it.
    static long dateToTime(const std::string& text, const char* format);
    static std::string timeToDate(long seconds);
};
