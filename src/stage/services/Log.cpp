/*
 * Passes each line, cleaned of control characters, to one replaceable sink shared by the whole
 * process. A single mutex covers both writing and replacing, so lines from several threads reach
 * the sink one at a time.
 */
#include "stage/services/Log.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <utility>

namespace vaultlark {
namespace {

void writeToStandardError(LogLevel level, std::string_view line) {
    static const bool showsTrace = std::getenv("VAULTLARK_TRACE") != nullptr;
    if (level == LogLevel::Trace && !showsTrace) return;
    std::fputs(fmt::format("vaultlark: {}\n", line).c_str(), stderr);
}

struct Log {
    // Held while the sink runs; being recursive, it lets a sink log a line of its own without
    // deadlock.
    std::recursive_mutex mutex;
    LogSink sink = writeToStandardError;
};

Log& theLog() {
    static Log log;
    return log;
}

// Lines quote names from downloaded files, which must not break the line or steer the terminal.
std::string withoutControlCharacters(std::string_view text) {
    std::string line(text);
    // `iscntrl` is undefined for negative values, which a plain char may hold for bytes from 0x80
    // on.
    const auto isControl = [](unsigned char c) { return std::iscntrl(c) != 0; };
    std::replace_if(line.begin(), line.end(), isControl, ' ');
    return line;
}

}  // namespace

void writeLog(LogLevel level, std::string_view line) {
    Log& log = theLog();
    const std::lock_guard lock(log.mutex);
    // An empty sink drops the line.
    if (log.sink) log.sink(level, withoutControlCharacters(line));
}

LogSink setLogSink(LogSink sink) {
    Log& log = theLog();
    const std::lock_guard lock(log.mutex);
    return std::exchange(log.sink, std::move(sink));
}

}  // namespace vaultlark
