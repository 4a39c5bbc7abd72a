/*
 * Sets three dials side by side and wins by pressing the button of each as often as the
 * instruction says. The room's name is a parameter, while the node names are fixed.
 */
#include "support/standin/games/DialLock.h"

#include <fmt/core.h>

#include "support/Player.h"
#include "support/standin/Parts.h"

namespace vaultlark::standin {
namespace {

Scenery build(SceneBuilder& /*files*/, const std::string& winScript) {
    Sketch dials = panel("game_panel").custom(winScript);
    for (int i = 0; i < 3; ++i) {
        // Pointer and button are children of the dial, so they move with it. The button ends at
        // 115 and the pointer starts at 120, so neither covers the other.
        dials.add(block(fmt::format("dial_{}", i), "#e0d0b0", {140 + 235 * static_cast<float>(i), kMiddle.y},
                        {160, 160})
                      .add(block("pointer", "#e05050", {80, 145}, {16, 50}))
                      .add(key(fmt::format("s00_p02_2_btn_{}", i), "Turn", {80, 80}, {70, 70})
                               .withText("color", "#c0e0ff")));
    }
    return {{dials, instruction("Turn the dials 2, 7 and 5 times.")}};
}

void win(Player& player) {
    player.tapTimes("s00_p02_2_btn_0", 2).tapTimes("s00_p02_2_btn_1", 7).tapTimes("s00_p02_2_btn_2", 5);
}

}  // namespace

Game dialLock(std::string name) {
    return {.name = std::move(name), .build = build, .win = win};
}

}  // namespace vaultlark::standin
