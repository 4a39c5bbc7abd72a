/*
 * Builds a pair of scales with two touchable pans and a feather to take, and wins by laying the
 * feather and then tapping the pans in a fixed order.
 */
#include "support/standin/games/BalanceLock.h"

#include <fmt/core.h>

#include "support/Player.h"
#include "support/standin/Parts.h"

namespace vaultlark::standin {
namespace {

constexpr Vec2 kPivot{375, 760};
// Half of the beam. The pans hang at x 155 and 595.
constexpr Vec2 kArm{220, 0};

Sketch pan(std::string_view name, Vec2 beamEnd) {
    Sketch hanging = sketch::layout(
        name, {block("cord", "#c0c0c0", {70, 90}, {6, 140}), block("dish", "#ffd040", {70, 12}, {140, 24})});
    // The anchor is the middle of the top edge, so the pan hangs down from the beam's end.
    return hanging.at(beamEnd).size({140, 160}).with("anchor", "[0.5,1]").touchable();
}

Scenery build(SceneBuilder& files, const std::string& winScript) {
    Sketch right = pan("balance_cheng1", kPivot + kArm).custom(R"({"params":["feather_laid"]})");
    right.add(block("balance_yumao", "#ffffff", {70, 36}, {90, 20}).hidden());
    Sketch scales = panel("game_panel", {block("post", "#906040", kPivot - Vec2{0, 170}, {20, 340}),
                                         block("balance_ganzi", "#c08050", kPivot, {2 * kArm.x, 18}),
                                         pan("balance_cheng0", kPivot - kArm), right});
    return {{scales.custom(winScript), itemKeys(files, {kFeather}),
             instruction("Lay the feather on the right pan. Then: left, right, left, left, right, right.")}};
}

// The feather must be in hand for the first tap on the right pan. That tap comes before the six of
// the order, which must match the instruction's text.
void win(Player& player) {
    holdItem(player, kFeather);
    player.tap("balance_cheng1");
    tapPans(player, "010011");
}

}  // namespace

void tapPans(Player& player, std::string_view digits) {
    for (const char digit : digits) player.tap(fmt::format("balance_cheng{}", digit));
}

Game balanceLock() {
    return {.name = "s02_p05_lock", .build = build, .win = win};
}

}  // namespace vaultlark::standin
