/*
 * Builds a board of numbered buttons and plays it by watching which ones light up. The build gives
 * the board the win script and the buttons their "disabled" picture; `win` then alternates between
 * `watchLights` and tapping until "solved" shows or the stages run out.
 */
#include "support/standin/games/MemoryGame.h"

#include <fmt/core.h>

#include "stage/widgets/Button.h"
#include "support/Player.h"
#include "support/standin/Parts.h"

namespace vaultlark::standin {
namespace {

constexpr std::string_view kDigits = "012345678";
constexpr int kMostFramesToWatch = 600;
constexpr int kStageCount = 3;

Scenery build(SceneBuilder& files, const std::string& winScript) {
    files.picture("img/lit.png", {8, 8}, {255, 208, 64});
    Sketch board = panel("game_panel").custom(winScript);
    for (const char digit : kDigits) {
        const auto [row, column] = std::div(digit - '0', 3);
        // A higher row lies lower in y: row 2 is at 880 - 2 * 180 = 520.
        const Vec2 place{195 + 180 * static_cast<float>(column), 880 - 180 * static_cast<float>(row)};
        board.add(key(memoryButton(digit), std::string(1, digit), place, {120, 120})
                      .withText("disabled", "img/lit.png"));
    }
    return {{board, instruction("Watch the lights, then repeat them.")}};
}

void win(Player& player) {
    for (int stage = 0; stage < kStageCount && !player.sees("solved"); ++stage) {
        // The range is evaluated once, so the whole pattern has been watched before the first tap.
        // Hurried taps keep the order in which the digits lit up.
        for (const char digit : watchLights(player)) player.tap(memoryButton(digit), Then::Hurry);
        // Until the buttons have turned away and come back.
        player.wait(1.5);
    }
}

}  // namespace

std::string memoryButton(char digit) {
    return fmt::format("light_{}", digit);
}

std::string watchLights(Player& player) {
    std::string lit;
    // Button 0 stands for the whole board: watching ends once it takes touches. A disabled button
    // counts as lit, and a digit that lights up again is not added twice.
    for (int frame = 0; !player.node<Button>(memoryButton('0')).isTouchEnabled(); ++frame) {
        if (frame == kMostFramesToWatch) throw PlayError("The lights never stop");
        for (const char digit : kDigits) {
            const bool isNew = lit.find(digit) == std::string::npos;
            if (isNew && !player.node<Button>(memoryButton(digit)).isEnabled()) lit += digit;
        }
        player.step();
    }
    return lit;
}

Game memoryGame() {
    return {.name = "s00_p01_4", .build = build, .win = win};
}

}  // namespace vaultlark::standin
