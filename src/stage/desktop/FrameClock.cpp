#include "stage/desktop/FrameClock.h"

#include <algorithm>

#include "stage/scene/Director.h"

namespace vaultlark {
namespace {

// A longer stall, such as loading a room, holds animations up instead of skipping them.
constexpr double kLongestStallSeconds = 0.1;

}  // namespace

double FrameClock::nextFrameTime(bool isWanted) const {
    return isWanted ? nextFrame_ : std::max(nextFrame_, lastStep_ + director().secondsUntilNextEvent());
}

void FrameClock::stepFrame(double now) {
    const double interval = director().frameInterval();
    // A frame that is a little late keeps the beat; after a pause the beat starts anew.
    nextFrame_ = (now - nextFrame_ < interval ? nextFrame_ : now) + interval;
    stepTo(now);
}

void FrameClock::catchUp(double now) {
    if (idleSeconds_ > 0) stepTo(now);
}

void FrameClock::noteInput() {
    idleSeconds_ = std::min(idleSeconds_, director().secondsUntilNextEvent());
}

void FrameClock::stepTo(double now) {
    director().step(std::min(now - std::exchange(lastStep_, now), idleSeconds_ + kLongestStallSeconds));
    idleSeconds_ = director().secondsUntilNextEvent();
}

}  // namespace vaultlark
