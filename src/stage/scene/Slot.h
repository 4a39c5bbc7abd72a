// Holds a callback that may replace or clear itself, or destroy its owner, while it runs.
#pragma once

#include <functional>
#include <memory>

namespace vaultlark {

template <class... Args>
class Slot {
public:
    using Function = std::function<void(Args...)>;

    void set(Function function) {
        function_ = function ? std::make_shared<Function>(std::move(function)) : nullptr;
    }
    void clear() { function_.reset(); }
    explicit operator bool() const { return function_ != nullptr; }

    // Does nothing when empty.
    void operator()(Args... args) const {
        if (const auto running = function_) (*running)(args...);
    }

private:
    std::shared_ptr<Function> function_;
};

}  // namespace vaultlark
