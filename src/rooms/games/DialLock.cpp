/*
 * Counts the steps of each dial in a string, one character per dial, and compares it with the
 * answer after every tap, with no button to confirm. A tap locks input, starts the turn and
 * publishes the new steps; the end of the turn unlocks input again.
 */
#include "rooms/games/DialLock.h"

#include "engine/MainScene.h"
#include "engine/locks/LockRules.h"
#include "stage/actions/Actions.h"
#include "stage/widgets/Button.h"
#include "stage/widgets/Layout.h"

namespace vaultlark {
namespace {

// Each digit counts eighths of a turn, so it has to lie between 0 and 7. The 2 stands for 90
// degrees.
constexpr std::string_view kAnswer = "275";
constexpr int kDialCount = kAnswer.size();
constexpr int kStepsPerTurn = 8;
constexpr float kStepDegrees = 360.0F / kStepsPerTurn;
constexpr float kStepSeconds = 0.3F;

}  // namespace

DialLock::DialLock(Opening opening)
    : MiniGame(std::move(opening)),
      steps_(kDialCount, '0'),
      panel_(need<Layout>(&root(), "game_panel")),
      buttons_(needEach<Button>(&root(), "s00_p02_2_btn_", kDialCount)) {}

void DialLock::start() {
    room().setTempPWD(steps_);
    for (int i = 0; i < kDialCount; ++i) onTap(buttons_[i], [this, i] { onDialButtonTouched(i); });
}

void DialLock::onDialButtonTouched(int dial) {
    if (room().getAnimating()) return;
    room().lockInput(root());
    // The button turns against its disc, and so stays upright.
    Button& button = *buttons_[dial];
    button.parent()->runAction(act::rotateBy(kStepSeconds, -kStepDegrees));
    button.runAction(
        act::sequence({act::rotateBy(kStepSeconds, kStepDegrees), act::call([this] { finishDialTurn(); })}));

    // The steps change as the turn begins, so the script for the right answer doesn't wait for the
    // disc to come to rest.
    steps_[dial] = digitOf(nextValue(valueAt(steps_, dial), kStepsPerTurn));
    room().setTempPWD(steps_);
    if (steps_ == kAnswer) runScriptOf(*panel_);
}

void DialLock::finishDialTurn() {
    room().unlockInput();
}

}  // namespace vaultlark
