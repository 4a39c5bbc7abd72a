// Collects the log instead of printing it, for as long as the object lives.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "stage/services/Log.h"

namespace vaultlark {

class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    // Oldest first.
    std::vector<std::string> faults() const;
    std::vector<std::string> traces() const;
    void clear();

private:
    mutable std::mutex mutex_;
    std::vector<std::string> faults_;
    std::vector<std::string> traces_;
    LogSink previous_;
};

}  // namespace vaultlark
