/*
 * Builds the attack bar's scene and wins it by tapping the attack key until it can't be tapped any
 * more.
 */
#include "support/standin/games/AttackBar.h"

#include "support/Player.h"
#include "support/standin/Parts.h"

namespace vaultlark::standin {
namespace {

constexpr char kButton[] = "s12_p00_atk_button";
constexpr int kMostAttacks = 20;
constexpr char kTimeline[] = R"({
    "animations": {"anim_s12_p00_atk": [0, 6]},
    "tracks": [{"node": "hero", "property": "position",
                "keys": [[0, [300, 560]], [3, [300, 740]], [6, [300, 560]]]}]})";

Scenery build(SceneBuilder& /*files*/, const std::string& winScript) {
    // Anchored at its lower edge, so that scaling makes it grow upwards. At full scale it spans y
    // 500 to 1000, inside the gauge's 492 to 1008; it starts at 0.2, which is 100 high.
    Sketch bar = block("s12_p00_progess", "#ffd040", {620, 500}, {50, 500});
    return {{block("ghost", "#e05050", {300, 880}, {240, 240}),
             block("hero", "#70b0e0", {300, 560}, {50, 80}), block("gauge", "#182028", {620, 750}, {66, 516}),
             bar.with("anchor", "[0.5,0]").with("scale", "[1,0.2]"),
             key(kButton, "Attack", {kMiddle.x, 340}, {260, 120}).custom(winScript),
             instruction("Attack quickly, until the bar is full.")},
            kTimeline};
}

void win(Player& player) {
    // The cap ends the loop even if the key stays tappable.
    for (int attack = 0; attack < kMostAttacks && player.canTap(kButton); ++attack) player.tap(kButton);
}

}  // namespace

Game attackBar() {
    return {.name = "s12_p00", .build = build, .win = win};
}

}  // namespace vaultlark::standin
