// Time and memory, and the statistics of their samples.
#pragma once

#include <sys/types.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace vaultlark {

class Stopwatch {
public:
    double milliseconds() const {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
    }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

template <class Work>
double millisecondsOf(Work work) {
    const Stopwatch watch;
    work();
    return watch.milliseconds();
}

// The least sample that the given percentage of them doesn't exceed.
inline double percentile(std::vector<double> samples, double percent) {
    std::ranges::sort(samples);
    const double rank = std::ceil(static_cast<double>(samples.size()) * percent / 100);
    return samples.at(static_cast<std::size_t>(rank) - 1);
}

inline double median(std::vector<double> samples) {
    return percentile(std::move(samples), 50);
}

// Not from getrusage, whose figure a new process inherits from the one that started it.
inline double peakResidentKiB(pid_t process) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    for (std::string word; status >> word;) {
        if (double peak = 0; word == "VmHWM:" && status >> peak) return peak;
    }
    throw std::runtime_error("the process to be measured has ended");
}

}  // namespace vaultlark
