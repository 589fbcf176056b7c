/*
 * Converts between epoch seconds, calendar fields and text in the local time zone.
 */
#include "services/util/DateTimeUtil.h"

#include "engine/core/Clock.h"
#include "services/util/XTool.h"

long long DateTimeUtil::getNowSystemTime()
{
    return engine::Clock::nowMs();
}

int DateTimeUtil::getCurDateNumber()
{
    const std::tm today = localTime(XTool::getSysTime());
    // tm_year counts from 1900 and tm_mon from 0, so the fields 124, 2 and 5 give 20240305.
    return (today.tm_year + 1900) * 10000 + (today.tm_mon + 1) * 100 + today.tm_mday;
}

std::tm DateTimeUtil::localTime(long seconds)
{
    const std::time_t time = seconds;
    std::tm local{};
    localtime_r(&time, &local);
    return local;
}

std::string DateTimeUtil::format(const std::tm& time, const char* pattern)
{
    char text[64];
    // strftime returns 0 when the result does not fit the 64 bytes, which makes the text empty.
    return {text, std::strftime(text, sizeof text, pattern, &time)};
}

long DateTimeUtil::dateToTime(const std::string& text, const char* format)
{
    constexpr int kLibraryDecides = -1;
    std::tm local{};
    if (!strptime(text.c_str(), format, &local))
        return -1;
    // Lets mktime work out whether summer time applies; the zero set above would claim that it
    // does not.
    local.tm_isdst = kLibraryDecides;
    return std::mktime(&local);
}

std::string DateTimeUtil::timeToDate(long seconds)
{
    return format(localTime(seconds), "%Y-%m-%d %H:%M:%S");
}
