// The input of a lock that is opened by taps in the right order.
#pragma once

#include <string>
#include <string_view>

#include "engine/locks/LockRules.h"

namespace vaultlark {

class TapSequence {
public:
    explicit TapSequence(std::string_view answer) : answer_(answer) {}

    // True when the digit completes the answer. The input starts over once it occurs nowhere in the answer.
    bool enter(int digit) {
        input_ += digitOf(digit);
        if (isSequenceLost(input_, answer_, 0)) input_.clear();
        return input_ == answer_;
    }

    const std::string& input() const { return input_; }

private:
    std::string answer_;
    std::string input_;
};

}  // namespace vaultlark
