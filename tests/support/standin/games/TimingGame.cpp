/*
 * Builds a track with a red zone, a white marker and a stop key, and plays it by comparing the two
 * positions frame by frame. The panel's origin is the middle of the screen, so its parts are
 * placed relative to that.
 */
#include "support/standin/games/TimingGame.h"

#include <fmt/core.h>

#include "support/Player.h"
#include "support/standin/Parts.h"

namespace vaultlark::standin {
namespace {

constexpr int kFramesOfTwoSweeps = 162;

Scenery build(SceneBuilder& /*files*/, const std::string& winScript) {
    // The zone is anchored at its lower edge, so its position is where the zone begins.
    // `stopMarker` relies on this.
    const Sketch game =
        sketch::layout("s00_p03_game_panel",
                       {block("track", "#202838", {0, 122}, {80, 244}),
                        block("s00_p03_button_red", "#e05050", {0, 0}, {80, 69}).with("anchor", "[0.5,0]"),
                        block("s00_p03_button_white", "#ffffff", {0, 240}, {110, 4}),
                        key("s00_p03_button", "Stop", {0, -120})})
            .at(kMiddle)
            .custom(winScript);
    return {{game, instruction("Stop the white line inside the red zone.")},
            sketch::animations({{"anim_s00_p03_game_wait", 20},
                                {"anim_s00_p03_game_hit", 10},
                                {"anim_s00_p03_game_suc", 10},
                                {"anim_s00_p03_game_fail", 10}})};
}

}  // namespace

// Both nodes are read afresh in each frame, so the zone may lie anywhere on the track.
void stopMarker(Player& player, bool inZone) {
    for (int frame = 0; frame < kFramesOfTwoSweeps; ++frame, player.step()) {
        const float above =
            player.node("s00_p03_button_white").position().y - player.node("s00_p03_button_red").position().y;
        // The 69 is the zone's height in `build`, and the two must change together. A marker 68
        // above the zone's lower edge is inside, one at 69 is outside; below the edge it is
        // outside too.
        if ((above >= 0 && above < 69) != inZone) continue;
        player.tap("s00_p03_button");
        return;
    }
    // Reached when no frame within the limit had the marker on the wanted side.
    throw PlayError("The marker doesn't sweep the track");
}

Game timingGame() {
    return {.name = "s00_p03", .openedBy = "pop", .build = build, .win = [](Player& player) {
                stopMarker(player, true);
            }};
}

}  // namespace vaultlark::standin
