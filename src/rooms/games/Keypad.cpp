/*
 * Collects digits in the room's `TempPWD` and compares them with the answer. With a confirm
 * button, that button starts the test; without one, the key that completes the length does. A
 * right code runs the panel's script, and a wrong one clears the entry.
 */
#include "rooms/games/Keypad.h"

#include "engine/MainScene.h"
#include "engine/locks/LockRules.h"
#include "stage/widgets/Button.h"
#include "stage/widgets/GlyphText.h"
#include "stage/widgets/Layout.h"
#include "stage/widgets/Text.h"

namespace vaultlark {
namespace {

constexpr int kKeyCount = 10;

}  // namespace

// The copied setup holds views, so the texts behind them must outlive the game. Some members are
// found with the help of earlier ones, so their order in the class matters.
Keypad::Keypad(Opening opening, const KeypadSetup& setup)
    : MiniGame(std::move(opening)),
      setup_(setup),
      panel_(need<Layout>(&root(), "game_panel")),
      confirmButton_(setup.confirmButton.empty() ? nullptr : need<Button>(panel_, setup.confirmButton)),
      glyphDisplay_(find<GlyphText>(&root(), setup.display)),
      textDisplay_(glyphDisplay_ ? nullptr : want<Text>(&root(), setup.display)) {}

void Keypad::start() {
    room().setTempPWD("");
    for (int digit = 0; digit < kKeyCount; ++digit) {
        const std::string key = std::string(setup_.keyPrefix) + digitOf(digit);
        onTap(findChild<Widget>(panel_, key),
              [this, digit] { confirmButton_ ? onKeypadDigitTouched(digit) : onRemoteKeyPressed(digit); });
    }
    const auto onKeypadConfirmTouched = [this] { testEntry(); };
    onTap(confirmButton_, onKeypadConfirmTouched);
}

void Keypad::onKeypadDigitTouched(int digit) {
    // Further digits are ignored once the entry is full. The default limit is too large to be
    // reached.
    if (room().getTempPWD().size() >= setup_.mostDigits) return;
    const std::string entry = room().getTempPWD() + digitOf(digit);
    room().setTempPWD(entry);
    display(entry);
}

void Keypad::onRemoteKeyPressed(int digit) {
    onKeypadDigitTouched(digit);
    // For the answer "7949" the test comes with the fourth digit.
    if (room().getTempPWD().size() == setup_.answer.size()) testEntry();
}

void Keypad::testEntry() {
    if (room().getTempPWD() == setup_.answer) {
        runScriptOf(*panel_);
        return;
    }
    // The refusal is only shown and never becomes part of the entry: after a "0", key 7 shows "7".
    room().setTempPWD("");
    display(std::string(setup_.refusal));
}

void Keypad::display(std::string text) {
    if (glyphDisplay_) {
        glyphDisplay_->setText(std::move(text));
    } else if (textDisplay_) {
        textDisplay_->setText(std::move(text));
    }
}

}  // namespace vaultlark
