/*
 * Keeps the combination as a string with one character per wheel, in the same order as the wheel
 * pictures. Turning the marked wheel changes its picture and its character together and publishes
 * the string as TempPWD. The confirm button compares the string with the answer, and a wrong one
 * changes nothing.
 */
#include "rooms/games/CodeWheels.h"

#include <fmt/core.h>

#include "engine/ItemPictures.h"
#include "engine/MainScene.h"
#include "engine/locks/LockRules.h"
#include "stage/widgets/Button.h"
#include "stage/widgets/ImageView.h"
#include "stage/widgets/Layout.h"

namespace vaultlark {
namespace {

constexpr std::string_view kAnswer = "3213";
// The length of the answer sets the number of wheels, so a longer one needs more wheel nodes in
// the scene.
constexpr int kWheelCount = kAnswer.size();
constexpr int kDigitsPerWheel = 10;

// In the order of the buttons' numbers.
enum Arrow { PreviousRow, WheelDown, NextRow, WheelUp, ArrowCount };

}  // namespace

CodeWheels::CodeWheels(Opening opening)
    : MiniGame(std::move(opening)),
      digits_(kWheelCount, '0'),
      panel_(need<Layout>(&root(), "game_panel")),
      wheels_(needEach<ImageView>(panel_, "s05_p04_1_num_", kWheelCount)),
      marker_(want<ImageView>(panel_, "s05_p04_1_box")),
      arrows_(needEach<Button>(&root(), "s05_p04_1_button_", ArrowCount)),
      confirm_(need<Button>(&root(), "s05_p04_1_confirm")) {}

void CodeWheels::start() {
    room().setTempPWD(digits_);
    onPress(arrows_[PreviousRow], [this] { moveMarker(-1); });
    onPress(arrows_[NextRow], [this] { moveMarker(1); });
    onPress(arrows_[WheelDown], [this] { turnWheel(-1); });
    onPress(arrows_[WheelUp], [this] { turnWheel(1); });
    onPress(confirm_, [this] {
        if (digits_ == kAnswer) runScriptOf(*panel_);
    });
}

void CodeWheels::onPress(Button* button, Callback callback) {
    // The room is asked at each tap, not when the listener is set, so presses during an animation
    // are dropped.
    onTap(button, [this, callback = std::move(callback)] {
        if (!room().getAnimating()) callback();
    });
}

void CodeWheels::moveMarker(int rows) {
    // The added count keeps the remainder from going negative: up from row 0 gives (0 - 1 + 4) % 4
    // = 3.
    s05p04_line_ = (s05p04_line_ + rows + kWheelCount) % kWheelCount;
    if (marker_) marker_->setPosition({marker_->position().x, wheels_[s05p04_line_]->position().y});
}

void CodeWheels::turnWheel(int steps) {
    // Wraps the same way: 0 turned down gives (0 - 1 + 10) % 10 = 9.
    const int digit = (valueAt(digits_, s05p04_line_) + steps + kDigitsPerWheel) % kDigitsPerWheel;
    wheels_[s05p04_line_]->setPicture(itemPicture(fmt::format("s05_p04_1_code_{}.png", digit)));
    digits_[s05p04_line_] = digitOf(digit);
    room().setTempPWD(digits_);
}

}  // namespace vaultlark
