/*
 * Builds a pop-up with a grid of named cells, a light and a note. The game gets no `win`, and the
 * win script goes unused.
 */
#include "support/standin/games/LightPattern.h"

#include <fmt/core.h>

#include "support/Player.h"
#include "support/standin/Parts.h"

namespace vaultlark::standin {
namespace {

Scenery build(SceneBuilder& /*files*/, const std::string& /*winScript*/) {
    Sketch board = panel("board");
    for (int column = 0; column < 7; ++column) {
        for (int row = 0; row < 7; ++row) {
            // Cells are 48 wide at a pitch of 53, which leaves gaps of 5. Column 6 lies at x 316 +
            // 6 * 53 = 634.
            const Vec2 place =
                Vec2{316, 813} + Vec2{static_cast<float>(column), static_cast<float>(row)} * 53;
            board.add(block(fmt::format("cell_{}{}", column, row), "#607090", place, {48, 48}));
        }
    }
    return {{board, block("s00_p03_2_light", "#ffe060", kMiddle, {40, 40}),
             label("note", "The light halts on five cells.", kMiddle)}};
}

}  // namespace

Game lightPattern() {
    return {.name = "s00_p03_2", .openedBy = "pop", .build = build};
}

}  // namespace vaultlark::standin
