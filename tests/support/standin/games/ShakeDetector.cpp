/*
 * Sets up a fruit, a background and a panel with the win script, and solves the game by feeding
 * acceleration readings straight to the director.
 */
#include "support/standin/games/ShakeDetector.h"

#include "stage/scene/Director.h"
#include "support/Player.h"
#include "support/standin/Parts.h"

namespace vaultlark::standin {
namespace {

// The fruit swings from x 375 to 335 and 415, then back to 375, so the animation can run again
// without a jump.
constexpr char kTimeline[] = R"({"animations":{"anim_s03_p03_shake":[0,15]},
    "tracks":[{"node":"fruit","property":"position","keys":[[0,[375,700]],[5,[335,700]],[10,[415,700]],[15,[375,700]]]}]})";

Scenery build(SceneBuilder& /*files*/, const std::string& winScript) {
    return {{block("s01_p05_bg", "#60b070", kMiddle, {400, 500}),
             block("fruit", "#906040", {375, 700}, {110, 110}), panel("game_panel").custom(winScript),
             instruction("Shake three times, with the space bar.")},
            kTimeline};
}

void win(Player& player) {
    for (int i = 0; i < 3; ++i) {
        // Settling after each jolt keeps the shakes apart.
        jolt();
        player.settle();
    }
}

}  // namespace

void jolt() {
    for (const double x : {1, -1}) director().dispatchAcceleration({.x = x, .y = -1});
}

Game shakeDetector(std::string name) {
    return {.name = std::move(name), .build = build, .win = win};
}

}  // namespace vaultlark::standin
