/*
 * Runs a contest over one number, the bar's vertical scale, which is the only place where the
 * level is kept. A timer on the bar takes a little off ten times a second, and each finished
 * attack animation adds a larger step. The button is off while an attack plays. Reaching the full
 * level stops the timer and runs the button's script.
 */
#include "rooms/games/AttackBar.h"

#include <algorithm>

#include "stage/widgets/Button.h"
#include "stage/widgets/ImageView.h"

namespace vaultlark {
namespace {

constexpr char kBar[] = "s12_p00_progess";
constexpr char kDrainTimer[] = "s12_p00_mini_game_timer";
constexpr float kTickSeconds = 0.1F;
constexpr double kLossPerTick = 0.01;
constexpr double kGainPerAttack = 0.1;
constexpr float kLowestLevel = 0.01F;
constexpr float kFullLevel = 1;

}  // namespace

AttackBar::AttackBar(Opening opening)
    : MiniGame(std::move(opening)),
      bar_(need<ImageView>(&root(), kBar)),
      button_(need<Button>(&root(), "s12_p00_atk_button")) {}

void AttackBar::start() {
    scheduleUntilSceneChange(*bar_, kDrainTimer, kTickSeconds, [this] { drainAttackBar(); });
    onTap(button_, [this] { onAttackButtonTouched(); });
}

void AttackBar::drainAttackBar() {
    const float level = bar_->scale().y;
    // Draining stops at the floor: 0.015 would fall to 0.005 and is held at 0.01.
    if (level > kLowestLevel) setLevel(std::max(static_cast<float>(level - kLossPerTick), kLowestLevel));
}

void AttackBar::onAttackButtonTouched() {
    button_->setEnabled(false);
    play("anim_s12_p00_atk", [this] { onAttackFinished(); });
}

void AttackBar::onAttackFinished() {
    const auto level = static_cast<float>(bar_->scale().y + kGainPerAttack);
    setLevel(std::min(level, kFullLevel));
    // Tests the sum before clamping: 0.95 becomes 1.05, which ends the game with the button still
    // off.
    if (level < kFullLevel) {
        button_->setEnabled(true);
        return;
    }
    bar_->unschedule(kDrainTimer);
    runScriptOf(*button_);
}

void AttackBar::setLevel(float level) {
    bar_->setScale({bar_->scale().x, level});
}

}  // namespace vaultlark
