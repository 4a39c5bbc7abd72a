// The bases of all actions.
#include <algorithm>

#include "stage/actions/Actions.h"
#include "stage/scene/Scheduler.h"

namespace vaultlark {

// Turns frame times into progress: start resets the clock, the first advance calls begin, and
// update gets eased progress until the duration is used up.
Action* Action::withTag(int tag) {
    tag_ = tag;
    return this;
}

IntervalAction::IntervalAction(float seconds) : duration_(seconds > 0 ? seconds : 0) {}

void IntervalAction::start(Node& /*target*/) {
    elapsed_ = 0;
    begun_ = false;
}

double IntervalAction::advance(Node& target, double seconds) {
    if (!std::exchange(begun_, true)) begin(target);
    elapsed_ += seconds;
    const double remaining = remainingSeconds();
    if (remaining > kTimeToleranceSeconds) {
        update(target, eased(ease_, static_cast<float>(elapsed_ / duration_)));
        return kStillRunning;
    }
    update(target, 1);
    // A 0.5 s action that reaches 0.6 s returns 0.1. The clamp keeps a finish just short of the
    // end from returning a negative number.
    return std::max(-remaining, 0.0);
}

double IntervalAction::remainingSeconds() const {
    return duration_ - elapsed_;
}

IntervalAction* act::ease(Ease ease, IntervalAction* action) {
    action->setEase(ease);
    return action;
}

}  // namespace vaultlark
