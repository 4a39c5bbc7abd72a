/*
 * Hangs a missing bell and checks the order in which three bells are rung. A tap on the panel with
 * the bell item in use removes the item, gets the requirement and fades the middle bell in; start
 * looks for that same requirement and then shows the bells at once. Each ring enters the bell's
 * index as a digit and copies the input to the room, and completing the answer runs the panel's
 * script.
 */
#include "rooms/games/BellLock.h"

#include "engine/MainScene.h"
#include "engine/Sound.h"
#include "stage/actions/Actions.h"
#include "stage/widgets/ImageView.h"
#include "stage/widgets/Layout.h"

namespace vaultlark {
namespace {

constexpr char kAnswer[] = "0212001";
constexpr char kBellItem[] = "s04_p05_bell_i.png";
constexpr char kBellHung[] = "used_s04_p05_bell_i";
constexpr int kBellCount = 3;
constexpr int kMiddleBell = 1;
constexpr float kFadeSeconds = 0.5F;
// The swings die down to 0, which leaves the bell upright. Nine steps of 0.08 seconds keep it busy
// for 0.72 seconds.
constexpr float kSwingDegrees[] = {30, -25, 20, -15, 10, -8, 5, 2, 0};
constexpr float kSwingStepSeconds = 0.08F;

// A bell takes no tap until it hangs still again.
void swing(ImageView& bell) {
    std::vector<Action*> steps;
    for (const float degrees : kSwingDegrees) steps.push_back(act::rotateTo(kSwingStepSeconds, degrees));
    steps.push_back(act::call([&bell] { bell.setTouchEnabled(true); }));
    bell.setTouchEnabled(false);
    bell.runAction(act::sequence(steps));
}

}  // namespace

BellLock::BellLock(Opening opening)
    : MiniGame(std::move(opening)),
      sequence_(kAnswer),
      panel_(need<Layout>(&root(), "game_panel")),
      bells_(needEach<ImageView>(panel_, "s02_p08_bell_", kBellCount)) {}

void BellLock::start() {
    room().setTempPWD("");
    onTap(panel_, [this] { onBellPanelTouched(); });
    for (int i = 0; i < kBellCount; ++i) {
        if (room().hasRequire(kBellHung)) bells_[i]->setVisible(true);
        onTap(bells_[i], [this, i] { onBellTouched(i); });
    }
}

void BellLock::onBellPanelTouched() {
    if (room().hasRequire(kBellHung) || room().getUsingItemName() != kBellItem) return;
    room().deleteItem(kBellItem);
    room().getRequire(kBellHung);
    ImageView* bell = bells_[kMiddleBell];
    bell->setVisible(true);
    // Must come before the fade, which would otherwise start from a bell in full view.
    bell->setOpacity(0);
    bell->runAction(act::fadeIn(kFadeSeconds));
}

void BellLock::onBellTouched(int bell) {
    swing(*bells_[bell]);
    playSound("bell.mp3");
    const bool solved = sequence_.enter(bell);
    room().setTempPWD(sequence_.input());
    if (!solved) return;
    panel_->setTouchEnabled(false);
    room().runScriptOf(panel_, &root(), name());
}

}  // namespace vaultlark
