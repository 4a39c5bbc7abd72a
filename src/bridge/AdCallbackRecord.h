// What is waiting for the Java shell's answers about ads.
#pragma once

#include <atomic>
#include <functional>

namespace vaultlark {

struct AdCallbackRecord {
    // The one record of the process.
    static AdCallbackRecord& shared();

    // Main thread only.
    std::function<void()> videoAdCallback;
    std::function<void()> screenAdCallback;
    // Written on the shell's thread.
    std::atomic<bool> videoReady = false;
};

// Each empties its slot and calls what it held, if anything. Main thread only.
void runVideoAdCallback();
void runScreenAdCallback();

}  // namespace vaultlark
