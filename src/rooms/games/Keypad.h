// Ten digit keys and a display: a door's lock, or a television's remote control. What has been typed is the
// room's `TempPWD`.
#pragma once

#include "rooms/games/MiniGame.h"

namespace vaultlark {

class Button;
class GlyphText;
class Layout;
class Text;

struct KeypadSetup {
    std::string_view answer;
    // Followed by the digit. The keypad goes without a key that its panel lacks.
    std::string_view keyPrefix;
    std::string_view display;
    // Without one, the entry is tested when it is as long as the answer.
    std::string_view confirmButton = {};
    // What the display shows after a wrong code.
    std::string_view refusal;
    std::size_t mostDigits = std::string::npos;
};

// The lock "s00_p01_2_lock", which several rooms have.
constexpr KeypadSetup keypadLock(std::size_t mostDigits = std::string::npos) {
    return {.answer = "7949",
            .keyPrefix = "s00_p01_2_btn_",
            .display = "s00_p01_2_label",
            .confirmButton = "s00_p01_2_confirm",
            .refusal = "0",
            .mostDigits = mostDigits};
}

class Keypad : public MiniGame {
public:
    Keypad(Opening opening, const KeypadSetup& setup);

private:
    void start() override;
    void onKeypadDigitTouched(int digit);
    void onRemoteKeyPressed(int digit);
    void testEntry();
    void display(std::string text);

    const KeypadSetup setup_;
    Layout* panel_;
    Button* confirmButton_;
    // The display is one of these two.
    GlyphText* glyphDisplay_;
    Text* textDisplay_;
};

}  // namespace vaultlark
