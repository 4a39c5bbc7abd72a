/*
 * Builds a tank of four pegs and seventeen loose circles, with two digit buttons and a bubble
 * emitter for each, and wins by tapping a fixed row of digits. A button's digit is its caption and
 * also ends the names of the button and its emitter, which is how the taps find it. The taps are
 * hurried, so a caller that needs the toy at rest has to settle the player afterwards, as the
 * winning run does.
 */
#include "support/standin/games/BubbleToy.h"

#include <fmt/core.h>

#include "support/Player.h"
#include "support/standin/Parts.h"

namespace vaultlark::standin {
namespace {

// The place in the table becomes the first number of a circle's name, and the place within the
// group the second: the last circle of the third group is s04_p04_1_circle_2_4.
struct Group {
    const char* color;
    int circles;
    Vec2 peg;
};
// The first has one circle more than its peg takes.
constexpr Group kGroups[] = {{"#ff8080", 8, {177, 520}},
                             {"#ffe060", 1, {466, 520}},
                             {"#80e090", 5, {178, 250}},
                             {"#e0a0ff", 3, {466, 250}}};

Scenery build(SceneBuilder& files, const std::string& winScript) {
    files.file("particle/bubbles.plist", particleFile({{"count", 30},
                                                       {"duration", 0.5},
                                                       {"life", 1.5},
                                                       {"speed", 300},
                                                       {"speedSpread", 100},
                                                       {"angle", 90},
                                                       {"angleSpread", 20},
                                                       {"startSize", 20},
                                                       {"endSize", 40}}));
    Sketch tank = sketch::layout("game_panel")
                      .at({55, 400})
                      .size({640, 680})
                      .withText("background", "#3878a8")
                      .custom(winScript);
    // Runs on across the groups, so the circles start in one row at the tank's lower edge and not
    // on their pegs: 35, 70 and so on to 17 * 35 = 595, within the tank's width of 640.
    float x = 0;
    for (int group = 0; group < std::ssize(kGroups); ++group) {
        const auto& [color, circles, peg] = kGroups[group];
        tank.add(block("peg", "#ffffff", peg, {8, 130}));
        for (int number = 0; number < circles; ++number) {
            tank.add(
                block(fmt::format("s04_p04_1_circle_{}_{}", group, number), color, {x += 35, 0}, {44, 12}));
        }
    }
    Scenery scenery{{tank, instruction("Press 0 1 0 0 1 1 to land the rings on the pegs.")}};
    // The first pair is spelled out because the list's element type is deduced from it.
    for (const auto& [digit, buttonX] : {std::pair{"0", 150.F}, {"1", 600.F}}) {
        scenery.nodes.push_back(key(fmt::format("s04_p04_1_button{}", digit), digit, {buttonX, 310}));
        scenery.nodes.push_back(Sketch("particles", fmt::format("s04_p04_1_bubble_{}", digit))
                                    .at({buttonX, 400})
                                    .withText("emitter", "particle/bubbles.plist"));
    }
    return scenery;
}

}  // namespace

void pressToyButtons(Player& player, std::string_view digits) {
    for (const char digit : digits) player.tap(fmt::format("s04_p04_1_button{}", digit), Then::Hurry);
}

Game bubbleToy() {
    const auto win = [](Player& player) {
        pressToyButtons(player, "010011");
        player.settle();
    };
    return {.name = "s04_p04_1", .requirements = {"p_s03_p04"}, .build = build, .win = win};
}

}  // namespace vaultlark::standin
