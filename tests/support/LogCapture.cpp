/*
 * Puts a sink of its own in place of the log's, sorts lines into faults and all others, and gives
 * the former sink back at the end.
 */
#include "support/LogCapture.h"

namespace vaultlark {

LogCapture::LogCapture()
    : previous_(setLogSink([this](LogLevel level, std::string_view line) {
          const std::scoped_lock lock(mutex_);
          (level == LogLevel::Fault ? faults_ : traces_).emplace_back(line);
      })) {}

LogCapture::~LogCapture() {
    setLogSink(std::move(previous_));
}

std::vector<std::string> LogCapture::faults() const {
    // Copies under the lock, as another thread may be logging.
    const std::scoped_lock lock(mutex_);
    return faults_;
}

std::vector<std::string> LogCapture::traces() const {
    const std::scoped_lock lock(mutex_);
    return traces_;
}

void LogCapture::clear() {
    const std::scoped_lock lock(mutex_);
    faults_.clear();
    traces_.clear();
}

}  // namespace vaultlark
