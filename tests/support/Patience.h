// Waiting for what runs on the real clock: another thread or another program.
#pragma once

#include <chrono>
#include <thread>

namespace vaultlark {

// Asks until the condition holds; false when it still doesn't after a minute.
template <class Condition>
bool eventually(const Condition& condition) {
    using namespace std::chrono_literals;
    const auto end = std::chrono::steady_clock::now() + 1min;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

}  // namespace vaultlark
