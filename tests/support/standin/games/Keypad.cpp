/*
 * Builds two keypads on one layout, a door lock that shows its digits from a painted strip and a
 * remote control with a text display, and types the winning digits on them. Each has its own
 * prefix for key names, which the builder and the typing functions share. The door needs its OK
 * key after the digits, while the remote has no such key and its run ends with the last digit.
 */
#include "support/standin/games/Keypad.h"

#include <fmt/core.h>

#include "support/Player.h"
#include "support/standin/Parts.h"

namespace vaultlark::standin {
namespace {

constexpr char kDoorKeys[] = "s00_p01_2_btn_";
constexpr char kRemoteKeys[] = "s00_p03_3_btn_";
constexpr Vec2 kDisplayPlace{kMiddle.x, 980};

constexpr Size kDigitCell{40, 60};
// The seven bars of a digit, and the digits that each is lit in.
constexpr std::pair<Rect, std::string_view> kBars[] = {
    {{{5, 0}, {30, 6}}, "02356789"},    {{{5, 27}, {30, 6}}, "2345689"},  {{{5, 54}, {30, 6}}, "0235689"},
    {{{5, 0}, {6, 33}}, "045689"},      {{{29, 0}, {6, 33}}, "01234789"}, {{{5, 27}, {6, 33}}, "0268"},
    {{{29, 27}, {6, 33}}, "013456789"},
};

// Paints the ten digits side by side from 0 to 9 in a strip of 400 by 60. The bars of a 4 are
// moved right by 4 * 40 = 160.
std::string digitStrip() {
    Paint paint;
    for (const auto& [bar, digits] : kBars) {
        for (const char digit : digits) {
            const Vec2 cell{kDigitCell.width * static_cast<float>(digit - '0'), 0};
            paint.push_back({{bar.origin + cell, bar.size}, {140, 255, 170}});
        }
    }
    return paintedPng({kDigitCell.width * 10, kDigitCell.height}, paint);
}

// Laid out like a telephone's.
Vec2 keyPlace(int slot) {
    const int row = slot / 3;
    return {215 + 160 * static_cast<float>(slot % 3), 820 - 120 * static_cast<float>(row)};
}

Sketch keypad(std::string_view keyPrefix, Sketch display, const std::string& winScript) {
    Sketch pad = panel("game_panel", {block("screen", "#182028", kDisplayPlace, {460, 110})});
    // Adding returns the pad and not the display, so the win script lands on the pad. The display
    // comes after the screen block in order to lie on top of it.
    pad.add(display.at(kDisplayPlace)).custom(winScript);
    for (int digit = 0; digit < 10; ++digit) {
        pad.add(key(fmt::format("{}{}", keyPrefix, digit), std::to_string(digit),
                    keyPlace(digit == 0 ? 10 : digit - 1)));
    }
    return pad;
}

Scenery buildDoor(SceneBuilder& files, const std::string& winScript) {
    files.file("img/digits.png", digitStrip());
    Sketch display("atlasText", "s00_p01_2_label");
    display.picture("img/digits.png").withText("text", "0");
    // The cell has to match the one the strip was painted with, or the display would cut the
    // digits in the wrong places.
    display.with("cell", fmt::format("[{},{}]", kDigitCell.width, kDigitCell.height));
    return {{keypad(kDoorKeys, display, winScript).add(key("s00_p01_2_confirm", "OK", keyPlace(11))),
             instruction("Type 7949, then OK.")}};
}

Scenery buildRemote(SceneBuilder& /*files*/, const std::string& winScript) {
    return {{keypad(kRemoteKeys, sketch::text("s00_p01_3_remote_label", "TV"), winScript),
             instruction("Tune in to channel 418.")}};
}

// Returns the player so that a caller can go on with the next tap, as the door does with its OK
// key.
Player& type(Player& player, std::string_view keyPrefix, std::string_view digits) {
    for (const char digit : digits) player.tap(fmt::format("{}{}", keyPrefix, digit));
    return player;
}

}  // namespace

Player& typeOnDoor(Player& player, std::string_view digits) {
    return type(player, kDoorKeys, digits);
}

Player& typeOnRemote(Player& player, std::string_view digits) {
    return type(player, kRemoteKeys, digits);
}

Game doorKeypad() {
    return {.name = "s00_p01_2_lock", .build = buildDoor, .win = [](Player& player) {
                typeOnDoor(player, "7949").tap("s00_p01_2_confirm");
            }};
}

Game remoteKeypad() {
    return {.name = "s00_p01_3_remote_lock", .build = buildRemote, .win = [](Player& player) {
                typeOnRemote(player, "418");
            }};
}

}  // namespace vaultlark::standin
