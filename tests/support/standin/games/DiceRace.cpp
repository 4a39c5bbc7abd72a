/*
 * Draws the pictures of a dice race, builds an empty map with six number keys, and wins by
 * pressing keys that move the car. Captions count from 1 but key names from 0, and the two meet in
 * the function that does the driving.
 */
#include "support/standin/games/DiceRace.h"

#include <fmt/core.h>

#include "support/Player.h"
#include "support/standin/Parts.h"

namespace vaultlark::standin {
namespace {

void writePictures(SceneBuilder& files) {
    const auto icon = [&files](std::string_view name, const Paint& paint) {
        files.file(fmt::format("img/items/s02_p01_game_icon_{}.png", name), paintedPng({100, 100}, paint));
    };
    icon("tree", {{{{44, 60}, {12, 25}}, {140, 100, 60}}, {{{30, 20}, {40, 45}}, {70, 150, 90}}});
    icon("block", {{{{2, 2}, {96, 96}}, {220, 225, 235}}});
    icon("banana", {{{{25, 55}, {50, 18}}, {240, 190, 20}}, {{{60, 28}, {15, 30}}, {240, 190, 20}}});
    icon("champion", {{{{30, 15}, {6, 70}}, kBlack}, {{{36, 15}, {42, 30}}, {230, 60, 60}}});
    // The white rectangle lies inside the blue one, so it has to come after it in the list.
    icon("car", {{{{30, 15}, {40, 70}}, {60, 110, 220}}, {{{35, 25}, {30, 14}}, kWhite}});
    files.picture("img/items/action_slash.png", {160, 24}, {255, 80, 80});
}

Scenery build(SceneBuilder& files, const std::string& winScript) {
    writePictures(files);
    Sketch race = panel("game_panel", {sketch::layout("s02_p01_map").at({25, 440}).size({700, 600})});
    for (int i = 0; i < 6; ++i) {
        const Vec2 place{100 + 110 * static_cast<float>(i), 330};
        race.add(key(fmt::format("s02_p01_btn_{}", i), std::to_string(i + 1), place, {96, 96}));
    }
    // Spans 270 to 390 and so covers the keys, which reach from 282 to 378. It is hidden at first
    // to leave them free.
    race.add(sketch::layout("s02_p01_btn_mask").at({0, 270}).size({kScreen.width, 120}).touchable().hidden());
    return {
        {race.custom(winScript), instruction("Reach the flag without stopping on a banana: 1 2 6 3 4 5.")}};
}

}  // namespace

Player& driveBy(Player& player, std::string_view steps) {
    // The digit is the caption: '6' presses s02_p01_btn_5. Only 1 to 6 have a key.
    for (const char step : steps) player.tap(fmt::format("s02_p01_btn_{}", step - '1'));
    return player;
}

Game diceRace() {
    // The car stops after 1, 3, 9, 12, 16 and 21 tiles.
    return {.name = "s02_p01_game", .build = build, .win = [](Player& player) { driveBy(player, "126345"); }};
}

}  // namespace vaultlark::standin
