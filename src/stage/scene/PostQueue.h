// Calls handed from any thread to the main thread. For the director's use.
#pragma once

#include <mutex>

#include "stage/scene/Node.h"

namespace vaultlark {

class PostQueue {
public:
    void post(Callback callback) {
        const std::lock_guard lock(mutex_);
        calls_.push_back(std::move(callback));
        // Under the lock, so that a wake-up that has been replaced is never called again.
        if (wakeUp_) wakeUp_();
    }

    std::vector<Callback> takeAll() {
        const std::lock_guard lock(mutex_);
        return std::exchange(calls_, {});
    }

    bool isEmpty() const {
        const std::lock_guard lock(mutex_);
        return calls_.empty();
    }

    void setWakeUp(Callback wakeUp) {
        const std::lock_guard lock(mutex_);
        wakeUp_ = std::move(wakeUp);
    }

private:
    mutable std::mutex mutex_;
    std::vector<Callback> calls_;
    Callback wakeUp_;
};

}  // namespace vaultlark
