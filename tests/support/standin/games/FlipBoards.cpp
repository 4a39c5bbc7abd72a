/*
 * Lays eight boards in a row with an invisible back over each, and wins by tapping the backs of
 * four of them.
 */
#include "support/standin/games/FlipBoards.h"

#include <fmt/core.h>

#include "support/Player.h"
#include "support/standin/Parts.h"

namespace vaultlark::standin {
namespace {

Scenery build(SceneBuilder& /*files*/, const std::string& winScript) {
    Sketch boards = panel("board_panel");
    Sketch backs = panel("game_panel").custom(winScript);
    for (int i = 0; i < 8; ++i) {
        const Vec2 place{78 + 85 * static_cast<float>(i), kMiddle.y};
        boards.add(block(fmt::format("s02_p04_board_{}", i), "#e0d0b0", place, {76, 220}));
        // The back is seen through at opacity 0 but takes the touches, as the board beneath it is
        // not touchable.
        backs.add(block(fmt::format("s02_p04_board_back_{}", i), "#e05050", place, {76, 220})
                      .with("opacity", "0")
                      .touchable());
    }
    return {{boards, backs, instruction("Turn boards 1, 4, 6 and 8 to red.")}};
}

void win(Player& player) {
    // Names count from 0 and the instruction from 1, so these are boards 1, 4, 6 and 8.
    for (const int board : {0, 3, 5, 7}) player.tap(fmt::format("s02_p04_board_back_{}", board));
}

}  // namespace

Game flipBoards() {
    return {.name = "s02_p04", .build = build, .win = win};
}

}  // namespace vaultlark::standin
