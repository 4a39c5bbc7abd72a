/*
 * Shows a sequence of buttons, then checks the player's taps against it. `start` begins an attempt
 * from the room's stage count, and each tap extends `tapped_` until the sequence is lost or
 * complete. `fail` leaves the count alone and `pass` raises it, and then both schedule `start`
 * again, so a retry and the next stage take the same path. The last pass runs the panel's script
 * instead.
 */
#include "rooms/games/MemoryGame.h"

#include <fmt/core.h>

#include "engine/MainScene.h"
#include "engine/locks/LockRules.h"
#include "stage/actions/Actions.h"
#include "stage/widgets/Button.h"
#include "stage/widgets/Layout.h"

namespace vaultlark {
namespace {

constexpr std::string_view kStages[] = {"08", "1358", "2348"};
// The stages name buttons by index, up to 8, so there must be nine.
constexpr std::size_t kLeastButtons = 9;
constexpr float kFadeInSeconds = 0.3F;
constexpr float kSpinSeconds = 1;
constexpr float kSpinScale = 0.5F;
constexpr float kFullTurnDegrees = 360;
constexpr float kRestSeconds = 0.5F;
constexpr float kSecondsPerLight = 1.5F;
constexpr float kFailSeconds = 0.5F;
constexpr int kFailBlinks = 3;
constexpr float kPassSeconds = 1;

Action* spinIntoView() {
    Action* pulse =
        act::sequence({act::scaleTo(kSpinSeconds / 2, kSpinScale), act::scaleTo(kSpinSeconds / 2, 1.0F)});
    return act::sequence({act::fadeIn(kFadeInSeconds),
                          act::spawn({act::rotateBy(kSpinSeconds, kFullTurnDegrees), pulse}),
                          act::delay(kRestSeconds)});
}

// The button's part in showing the sequence, after which it takes taps.
void showSequence(Button& button, char digit, std::string_view sequence) {
    const auto turnOf = [](std::size_t place) { return kSecondsPerLight * static_cast<float>(place); };
    // Every button gets this cue, whether it is in the sequence or not. It puts out the lit ones
    // and opens them all to taps at the same moment.
    std::vector<Action*> cues{act::after(turnOf(sequence.size()), [&button] {
        button.setEnabled(true);
        button.setTouchEnabled(true);
    })};
    // Only the first place of a digit is found, so a stage must not repeat one. In "08", button 8
    // lights 1.5 seconds after the spin and all are enabled again at 3 seconds.
    if (const std::size_t place = sequence.find(digit); place != std::string_view::npos) {
        cues.push_back(act::after(turnOf(place), [&button] { button.setEnabled(false); }));
    }
    button.setTouchEnabled(false);
    button.setEnabled(true);
    button.runAction(act::sequence({spinIntoView(), act::spawn(cues)}));
}

}  // namespace

MemoryGame::MemoryGame(Opening opening, int* memoryStage)
    : MiniGame(std::move(opening)), memoryStage_(memoryStage), panel_(need<Layout>(&root(), "game_panel")) {
    if (!panel_) return;
    for (Node* child : panel_->children()) buttons_.push_back(need<Button>(child, child->name()));
    // The buttons go by their places, whatever their names.
    if (buttons_.size() < kLeastButtons) need(nullptr, fmt::format("button {}", buttons_.size()));
}

// Begins each attempt.
void MemoryGame::start() {
    // A game reopened after its last stage stays idle, and the table is not read past its end.
    if (*memoryStage_ >= std::ssize(kStages)) return;
    sequence_ = kStages[*memoryStage_];
    tapped_.clear();
    room().setTempPWD(tapped_);
    for (int i = 0; i < std::ssize(buttons_); ++i) {
        showSequence(*buttons_[i], digitOf(i), sequence_);
        onTap(buttons_[i], [this, i] { onMemoryButtonTouched(i); });
    }
}

void MemoryGame::onMemoryButtonTouched(int button) {
    if (room().getAnimating()) return;
    buttons_[button]->setEnabled(false);
    tapped_ += digitOf(button);
    room().setTempPWD(tapped_);
    // A sequence neither lost nor complete waits for the next tap.
    if (isSequenceLost(tapped_, sequence_, 0)) {
        fail();
    } else if (tapped_ == sequence_) {
        pass();
    }
}

void MemoryGame::fail() {
    for (Button* button : buttons_) button->runAction(act::blink(kFailSeconds, kFailBlinks));
    // The delay is as long as the blinking, after which the same stage is shown again.
    rerunMemoryGame("MemoryGame Fail", kFailSeconds);
}

void MemoryGame::pass() {
    // The count is raised first, so the room already has it when the script runs or the next
    // attempt reads it.
    if (++*memoryStage_ >= std::ssize(kStages)) {
        panel_->setTouchEnabled(false);
        runScriptOf(*panel_);
        return;
    }
    for (Button* button : buttons_) {
        button->setEnabled(false);
        // The buttons end up transparent, and the fade-in of the next attempt brings them back.
        button->runAction(act::sequence(
            {act::rotateBy(kPassSeconds / 2, kFullTurnDegrees / 2), act::fadeOut(kPassSeconds / 2)}));
    }
    rerunMemoryGame("MemoryGame Pass", kPassSeconds);
}

void MemoryGame::rerunMemoryGame(const char* timer, float delaySeconds) {
    root().scheduleOnce(timer, delaySeconds, [this] { start(); });
}

}  // namespace vaultlark
