// A pop-up that is solved by three sharp sideways jolts of the device. On the desktop the space bar shakes
// it.
#pragma once

#include <cstdint>
#include <optional>

#include "rooms/games/MiniGame.h"

namespace vaultlark {

class Widget;

// Takes readings in pairs: a jolt is a large change that soon follows the first of a pair.
class JoltSensor {
public:
    // `x` is in units of earth gravity, and `second` a whole second of the wall clock.
    bool feelsJolt(double x, std::int64_t second);

private:
    std::optional<float> baseline_;
    std::int64_t baselineSecond_ = 0;
};

// How the pop-up answers a jolt: either a widget wobbles, or an animation plays.
struct ShakeFeedback {
    std::string_view wobblingWidget = {};
    // The jolt that solves the game goes without it.
    std::string_view animation = {};
};

class ShakeDetector : public MiniGame {
public:
    // The count belongs to the room, since jolts of an earlier opening count too.
    using RoomState = int;

    ShakeDetector(Opening opening, const ShakeFeedback& feedback, RoomState* joltCount);

private:
    void start() override;
    void onShakeAcceleration(const Acceleration& reading);
    void onJolt();

    const std::string animation_;
    int* joltCount_;
    Widget* panel_;
    Widget* wobbler_;
    JoltSensor sensor_;
    // While the feedback runs, and for good once the game is solved. Only a wobble ends the feedback of the
    // solving jolt, so a room with an animation stays busy in later openings too.
    bool isBusy_;
};

}  // namespace vaultlark
