/*
 * Builds a board of three rings with two hands each, a key to select each ring, and a reset. The
 * red block's picture is written under a name of its own, and the block panel starts out empty.
 * `win` replays a fixed list of turns through `turnRing`, which selects a ring before it taps it.
 */
#include "support/standin/games/RingPuzzle.h"

#include <fmt/core.h>

#include "support/Player.h"
#include "support/standin/Parts.h"

namespace vaultlark::standin {
namespace {

constexpr Size kBoard{560, 560};
constexpr Vec2 kBoardMiddle{kMiddle.x, 760};
// The two hands of a ring keep their angle to each other: 180 degrees for ring 0, 90 for ring 1
// and 135 for ring 2.
constexpr float kPieceDegrees[][2] = {{90, 270}, {45, 135}, {45, 180}};
constexpr char kPiecePicture[] = "img/ring_piece.png";

Sketch ring(int number) {
    Sketch ring =
        sketch::image(fmt::format("s09_p02_3_ring_{}", number)).at(kBoardMiddle).size(kBoard).touchable();
    for (const float degrees : kPieceDegrees[number]) {
        ring.add(sketch::image("piece")
                     .picture(kPiecePicture)
                     .at(kBoard.center())
                     .with("rotation", fmt::format("{}", degrees)));
    }
    return ring;
}

Scenery build(SceneBuilder& files, const std::string& winScript) {
    files.file("img/items/s09_p02_3_block.png",
               paintedPng({44, 540}, {{{{0, 0}, {44, 60}}, {255, 110, 110}}}));
    // Just half of the length is painted, so that a piece turned about the board's centre looks
    // like one hand, not a bar across.
    files.file(kPiecePicture, paintedPng({16, 480}, {{{{0, 0}, {16, 240}}, {255, 220, 80}}}));

    Sketch game = panel("game_panel").custom(winScript);
    game.add(block("s09_p02_3_gamering", "#7080a0", kBoardMiddle, {120, 120}));
    // Placed by its corner, unlike the rings: subtracting half the board, 280, from the middle's y
    // of 760 gives 480.
    game.add(sketch::layout("s09_p02_3_block_panel").at(kBoardMiddle - kBoard.center()).size(kBoard));
    for (int i = 0; i < 3; ++i) {
        game.add(ring(i));
        game.add(key(fmt::format("s09_p02_3_select_{}", i), fmt::format("Ring {}", i + 1),
                     {120 + 170 * static_cast<float>(i), 320}));
    }
    game.add(key("s09_p02_3_reset", "Reset", {630, 320}));
    return {{game, instruction("Tap to turn both hands onto red blocks, until none is left.")}};
}

// Pairs of ring and number of taps, from the starting position. Rings 0 and 2 come up twice, so
// the order matters and the pairs can't be merged.
void win(Player& player) {
    for (const auto& [ring, turns] : {std::pair{0, 6}, {1, 6}, {2, 9}, {0, 9}, {2, 18}})
        turnRing(player, ring, turns);
}

}  // namespace

void turnRing(Player& player, int ring, int turns) {
    const std::string selector = fmt::format("s09_p02_3_select_{}", ring);
    // A selector that takes no tap belongs to the ring that is selected already.
    if (player.canTap(selector)) player.tap(selector);
    player.tapTimes(fmt::format("s09_p02_3_ring_{}", ring), turns);
}

Game ringPuzzle() {
    return {.name = "s09_p02_3_game", .build = build, .win = win};
}

}  // namespace vaultlark::standin
