/*
 * Paints nine blocks and an empty panel for them, then solves the puzzle by dragging each
 * misplaced block to its slot.
 */
#include "support/standin/games/PicturePuzzle.h"

#include <fmt/core.h>

#include "support/Aim.h"
#include "support/Player.h"
#include "support/standin/Parts.h"

namespace vaultlark::standin {
namespace {

constexpr Vec2 kCorner{0, 330};
constexpr float kPitch = 250;

Scenery build(SceneBuilder& files, const std::string& winScript) {
    // Larger than the pitch of 250, so neighbours overlap by 15.
    constexpr Size kBlock{265, 265};
    for (int i = 0; i < 9; ++i) {
        // The second digit counts rows from the other end than the dots do: i = 5, with six dots,
        // becomes "puzzle_a_21".
        files.paintedFrame(fmt::format("img/items/puzzle_a_{}{}.png", i % 3, 2 - i / 3), kBlock,
                           dots(i + 1, kBlock, {250, 220, 170}));
    }
    return {{sketch::layout("game_panel").at(kCorner).size({3 * kPitch, 3 * kPitch}).custom(winScript),
             instruction("Drag the blocks into order, 1 to 9 from the top left.")}};
}

// Each drag is one leap, so that it passes no other block.
void win(Player& player) {
    for (int i = 0; i < 9; ++i) {
        // Read anew for each block, since an earlier drag may have moved it.
        const Vec2 place = middleOf(player.node(fmt::format("{}{}", i % 3, i / 3)));
        const Vec2 home = puzzleSlot(i % 3, i / 3);
        if ((place - home).length() > 1) player.stage().drag(place, home, 1);
    }
}

}  // namespace

// Slot (1, 2) has its middle at x 1.5 * 250 = 375 and y 330 + 2.5 * 250 = 955.
Vec2 puzzleSlot(int column, int row) {
    return kCorner + Vec2{static_cast<float>(column) + 0.5F, static_cast<float>(row) + 0.5F} * kPitch;
}

Game picturePuzzle() {
    return {.name = "s09_p01_game", .build = build, .win = win};
}

}  // namespace vaultlark::standin
