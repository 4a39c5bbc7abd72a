/*
 * Builds a panel with five hidden targets, and wins by hitting ten as they appear. Targets are
 * reused, so `hitTargets` goes round them by name until it has enough, and `win` then lets the
 * verdict play out.
 */
#include "support/standin/games/ThrowingGame.h"

#include <fmt/core.h>

#include "support/Player.h"
#include "support/standin/Parts.h"

namespace vaultlark::standin {
namespace {

constexpr int kTargets = 5;
constexpr int kFramesOfAllWaves = 22 * 30;
constexpr double kSecondsToLand = 0.6;

std::string targetName(int number) {
    return fmt::format("s00_p02_target_{}", number);
}

Scenery build(SceneBuilder& files, const std::string& winScript) {
    files.picture("img/items/s09_p03_2_ball_p.png", {200, 200}, {255, 220, 80});
    files.picture("img/items/action_slash.png", {60, 12});
    Sketch game = sketch::layout("s00_p02_game_panel").at({25, 450}).size({700, 600}).custom(winScript);
    game.withText("background", "#202838");
    for (int i = 0; i < kTargets; ++i) {
        // Odd targets hang 200 higher: target 3 is at x 80 + 3 * 135 = 485, y 400.
        const Vec2 place{static_cast<float>(80 + 135 * i), static_cast<float>(200 + i % 2 * 200)};
        game.add(block(targetName(i), "#e05050", place, {110, 110}).hidden());
    }
    return {{game, instruction("Hit all ten targets, then wait for the verdict.")},
            sketch::animations({{"anim_s00_p02_game_suc", 10}, {"anim_s00_p02_game_fail", 10}})};
}

void win(Player& player) {
    hitTargets(player, 10);
    player.settle();
}

}  // namespace

void hitTargets(Player& player, int count) {
    // Looks at one target per step, in turn, so a target is checked again after five steps. A
    // count of 0 ends at once, without a tap.
    for (int frame = 0; count > 0; ++frame, player.step()) {
        // Counts rounds of this loop; the waits after the throws are not included.
        if (frame == kFramesOfAllWaves) throw PlayError("Too few targets showed up");
        const std::string target = targetName(frame % kTargets);
        if (!player.sees(target)) continue;
        // The wait lets the throw land before the next target is looked at.
        player.tapOver(target, Then::Hurry).wait(kSecondsToLand);
        --count;
    }
}

Game throwingGame() {
    return {.name = "s00_p02", .openedBy = "pop", .build = build, .win = win};
}

}  // namespace vaultlark::standin
