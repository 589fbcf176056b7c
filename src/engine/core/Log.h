#pragma once

#include <cstdarg>
#include <functional>
#include <string>

namespace engine {

[[gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...);
[[gnu::format(printf, 1, 0)]] std::string formatList(const char* pattern, std::va_list arguments);

// Writes one line to standard error, or to the sink while one is set. Safe on any thread.
[[gnu::format(printf, 1, 2)]] void logLine(const char* pattern, ...);

using LogSink = std::function<void(const std::string& line)>;
// An empty sink restores standard error.
void setLogSink(LogSink sink);

} // namespace engine
