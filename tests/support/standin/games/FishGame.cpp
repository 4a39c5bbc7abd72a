/*
 * Paints the pictures of five types of fish, builds the panels around an empty board, and wins by
 * tapping pairs of fish. The board gets no children here, so fish are found by their place among
 * the children it has when they are tapped.
 */
#include "support/standin/games/FishGame.h"

#include <fmt/core.h>

#include "support/Player.h"
#include "support/standin/Parts.h"

namespace vaultlark::standin {
namespace {

constexpr Color kColors[] = {{230, 90, 80}, {250, 210, 70}, {80, 150, 240}, {100, 200, 120}, {190, 120, 220}};

Scenery build(SceneBuilder& files, const std::string& winScript) {
    for (const int plain : {0, 1}) {
        for (std::size_t type = 0; type < std::size(kColors); ++type) {
            // Plain 0 is the selected look, with a white middle, and plain 1 the usual one, whose
            // middle has the body's own colour. The middle comes second, so that it is painted
            // over the body.
            files.paintedFrame(fmt::format("img/game_fish_{}_{}.png", type, plain), {100, 115},
                               {{{{6, 18}, {88, 79}}, kColors[type]},
                                {{{32, 40}, {36, 36}}, plain ? kColors[type] : kWhite}});
        }
        files.paintedFrame(fmt::format("img/game_fish_dot_{}.png", plain), {30, 30},
                           {{{{0, 0}, {30, 30}}, plain ? kWhite : kBlack}});
    }
    return {{panel("fish_container",
                   {sketch::layout("game_panel").at({25, 400}).size({700, 637}).custom(winScript),
                    sketch::layout("life_panel").at({60, 285}).size({420, 50}),
                    key("reset_btn", "Reset", {610, 310})}),
             instruction("Tap a shoal, then a fish beside it. Make them all blue in eight moves.")}};
}

// The shoal in the middle grows, by the shortest way that a search of the board finds from there.
void win(Player& player) {
    constexpr std::size_t kMiddleFish = 18;
    // Each round selects the middle fish afresh and then a neighbour: six moves of the eight
    // allowed.
    for (const std::size_t neighbour : {30, 35, 25, 2, 36, 7}) tapFish(player, {kMiddleFish, neighbour});
}

}  // namespace

void tapFish(Player& player, const std::vector<std::size_t>& fish) {
    // The index counts children of the board alone, so "reset_btn" is kept outside it.
    for (const std::size_t index : fish) player.tap(player.node("game_panel").children().at(index));
}

Game fishGame() {
    return {.name = "s06_p03_game", .build = build, .win = win};
}

}  // namespace vaultlark::standin
