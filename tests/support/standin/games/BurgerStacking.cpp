/*
 * Lays out five ingredient buttons and the two halves of a bun, and wins by tapping the
 * ingredients in the order of the instruction. An ingredient's place in the table is its number:
 * it ends the button's name and is the digit that the tapping code reads. Reordering the table
 * therefore changes what a string of digits stacks.
 */
#include "support/standin/games/BurgerStacking.h"

#include <fmt/core.h>

#include "support/Player.h"
#include "support/standin/Parts.h"

namespace vaultlark::standin {
namespace {

struct Ingredient {
    const char* name;
    Color color;
};
constexpr Ingredient kIngredients[] = {{"onion", {230, 200, 240}},
                                       {"tomato", {230, 70, 60}},
                                       {"cheese", {250, 210, 70}},
                                       {"vegetable", {110, 200, 90}},
                                       {"steak", {130, 80, 50}}};
// A slice centred on kBurger has its lower left corner at 522 - 100 = 422 and 723 - 20 = 703.
// These are the numbers in the pictures' names, so size, place and names change together.
constexpr Size kSlice{200, 40};
constexpr Vec2 kBurger{522, 723};
constexpr double kFlightSeconds = 0.5;

Scenery build(SceneBuilder& files, const std::string& winScript) {
    Sketch buttons = panel("game_panel").custom(winScript);
    for (int i = 0; i < std::ssize(kIngredients); ++i) {
        const auto& [name, color] = kIngredients[i];
        files.picture(fmt::format("img/items/s04_p01_{}_422x703.png", name), kSlice, color);
        buttons.add(sketch::layout(fmt::format("s04_p01_btn_{}", i),
                                   {label("name", name, {65, 50}),
                                    block("s04_p01_tapIcon", "#ffffff", {65, 115}, {16, 16})})
                        .at({30 + 140 * static_cast<float>(i), 380})
                        .size({130, 100})
                        .withText("background", "#202838")
                        .touchable());
    }
    return {{buttons, block("bread_down", "#d8a060", kBurger - Vec2{0, 45}, {220, 50}), panel("bread_area"),
             block("s04_p01_bread_up", "#d8a060", kBurger + Vec2{0, 55}, {220, 70}).hidden(),
             block("s04_p01_wrongAC", "#ff3030", kBurger, {280, 24}).with("rotation", "45").hidden(),
             instruction("Stack steak, cheese, tomato, onion, cheese, steak, vegetable, tomato.")}};
}

}  // namespace

void stackIngredients(Player& player, std::string_view ingredients) {
    for (const char ingredient : ingredients) {
        // The wait comes before the tap, so the last ingredient is still in flight when this
        // returns.
        player.wait(kFlightSeconds).tap(fmt::format("s04_p01_btn_{}", ingredient), Then::Hurry);
    }
}

Game burgerStacking() {
    const auto win = [](Player& player) {
        // 4 is steak, 2 cheese, 1 tomato, 0 onion and 3 vegetable. Settling afterwards lets the
        // last one land.
        stackIngredients(player, "42102431");
        player.settle();
    };
    return {.name = "s04_p01", .requirements = {"p_s03_p02_2"}, .build = build, .win = win};
}

}  // namespace vaultlark::standin
