/*
 * Formats printf-style text into strings and hands finished lines, one at a time, to the current
 * sink or standard error.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

namespace engine {

namespace {

std::mutex logMutex;

// Never destroyed: destructors may still log at exit.
LogSink& currentSink()
{
    static auto* sink = new LogSink;
    return *sink;
}

} // namespace

std::string formatList(const char* pattern, std::va_list arguments)
{
    std::va_list measured;
    // Measuring uses up a list, and the second pass needs it intact.
    va_copy(measured, arguments);
    const int length = std::vsnprintf(nullptr, 0, pattern, measured);
    va_end(measured);
    // A negative length means that formatting failed; it gives an empty string, as empty text
    // does.
    if (length <= 0)
        return {};
    std::string text(length, '\0');
    std::vsnprintf(text.data(), text.size() + 1, pattern, arguments);
    return text;
}

std::string format(const char* pattern, ...)
{
    std::va_list arguments;
    va_start(arguments, pattern);
    std::string text = formatList(pattern, arguments);
    va_end(arguments);
    return text;
}

void logLine(const char* pattern, ...)
{
    std::va_list arguments;
    va_start(arguments, pattern);
    const std::string line = formatList(pattern, arguments);
    va_end(arguments);

    // Formatting is done before the lock. The sink runs under it, so a sink must not log or
    // replace itself: the mutex is not recursive.
    const std::lock_guard lock(logMutex);
    if (currentSink())
        currentSink()(line);
    else
        std::fprintf(stderr, "%s\n", line.c_str());
}

void setLogSink(LogSink sink)
{
    const std::lock_guard lock(logMutex);
    currentSink() = std::move(sink);
}

} // namespace engine
