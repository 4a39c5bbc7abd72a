/*
 * Counts sharp changes in the sideways acceleration and runs the panel's script at the third.
 * Readings reach the sensor only while no feedback is running, and a jolt raises the room's count
 * and starts the wobble or the animation, whose end makes the detector ready again unless the game
 * is solved.
 */
#include "rooms/games/ShakeDetector.h"

#include <cmath>

#include "engine/MainScene.h"
#include "stage/actions/Actions.h"
#include "stage/scene/Director.h"
#include "stage/services/Device.h"
#include "stage/widgets/Widget.h"

namespace vaultlark {
namespace {

constexpr double kJoltGravities = 0.3;
constexpr std::int64_t kJoltWithinSeconds = 1;
constexpr int kJoltsToSolve = 3;
constexpr float kWobbleDegrees = -10;
constexpr float kWobbleSeconds = 0.3F;

Action* wobble() {
    return act::sequence({act::ease(Ease::ElasticIn, act::rotateTo(kWobbleSeconds, kWobbleDegrees)),
                          act::ease(Ease::ElasticOut, act::rotateTo(kWobbleSeconds, 0))});
}

}  // namespace

bool JoltSensor::feelsJolt(double x, std::int64_t second) {
    if (!baseline_) {
        baseline_ = static_cast<float>(x);
        baselineSecond_ = second;
        return false;
    }
    const double change = std::abs(*baseline_ - x);
    // Dropped whatever the result, so pairs don't overlap: a change between the second and third
    // readings goes unnoticed.
    baseline_.reset();
    // Readings of 0.1 and 0.45 differ by 0.35 and count. As the seconds are whole, the pair may
    // lie almost two seconds apart.
    return change > kJoltGravities && second - baselineSecond_ <= kJoltWithinSeconds;
}

// `isBusy_` is worked out from `joltCount_` and `wobbler_`, so it must stay declared after them.
ShakeDetector::ShakeDetector(Opening opening, const ShakeFeedback& feedback, int* joltCount)
    : MiniGame(std::move(opening)),
      animation_(feedback.animation),
      joltCount_(joltCount),
      panel_(need<Widget>(&root(), "game_panel")),
      wobbler_(feedback.wobblingWidget.empty() ? nullptr : need<Widget>(&root(), feedback.wobblingWidget)),
      isBusy_(!wobbler_ && *joltCount_ >= kJoltsToSolve) {}

void ShakeDetector::start() {
    director().setAccelerometerEnabled(true);
    root().listenToAcceleration([this](const Acceleration& reading) { onShakeAcceleration(reading); });
}

void ShakeDetector::onShakeAcceleration(const Acceleration& reading) {
    if (!isBusy_ && sensor_.feelsJolt(reading.x, static_cast<std::int64_t>(wallClockSeconds()))) onJolt();
}

void ShakeDetector::onJolt() {
    const bool solved = ++*joltCount_ >= kJoltsToSolve;
    const auto feedbackOver = [this, solved] { isBusy_ = solved; };
    isBusy_ = true;
    if (wobbler_) {
        wobbler_->runAction(act::sequence({wobble(), act::call(feedbackOver)}));
    } else if (!solved) {
        play(animation_, feedbackOver);
    }
    // Runs as the solving wobble starts, without waiting for it.
    if (solved) room().runScriptOf(panel_, panel_->parent(), name());
}

}  // namespace vaultlark
