#pragma once

#include <ctime>
#include <string>

// The wall clock and the local calendar.
class DateTimeUtil {
public:
    static constexpr int kSecondsPerMinute = 60;

    // Milliseconds since the epoch.
    static long long getNowSystemTime();
    // Today as the number yyyymmdd.
    static int getCurDateNumber();
    static std::tm localTime(long seconds);
    // Formatted as by strftime.
    static std::string format(const std::tm& time, const char* pattern);

    // Not used by the game.
    // Seconds since the epoch of a local time in strptime's format; -1 when the text does not fit it.
    static long dateToTime(const std::string& text, const char* format);
    static std::string timeToDate(long seconds);
};
