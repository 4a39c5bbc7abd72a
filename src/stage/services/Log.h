// The log: one line for each event, on the standard error stream. Callable from any thread.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace vaultlark {

// `Trace` is routine chatter, which the default sink only shows when VAULTLARK_TRACE is set.
enum class LogLevel { Trace, Fault };
using LogSink = std::function<void(LogLevel, std::string_view line)>;

void writeLog(LogLevel level, std::string_view line);
// Returns the previous sink.
LogSink setLogSink(LogSink sink);

template <class... Args>
void logFault(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::Fault, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void logTrace(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::Trace, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace vaultlark
