/*
 * Builds four flowers, each with a touch area over it and a colour key below, and wins by choosing
 * a colour and tapping a flower, four times over. Colour numbers index the paints, where 0 is the
 * unpainted white, so the keys start at 1.
 */
#include "support/standin/games/FlowerLock.h"

#include <fmt/core.h>

#include "support/Player.h"
#include "support/standin/Parts.h"

namespace vaultlark::standin {
namespace {

constexpr Color kPaints[] = {kWhite, {230, 90, 80}, {250, 210, 70}, {80, 150, 240}, {190, 120, 220}};
// Has no entry for white, so name i belongs to paint i + 1.
constexpr const char* kPaintNames[] = {"Red", "Yellow", "Blue", "Purple"};
constexpr Size kFlower{120, 220};

Scenery build(SceneBuilder& files, const std::string& winScript) {
    Sketch flowers = panel("flowers");
    Sketch bed = panel("game_panel").custom(winScript);
    Sketch palette = panel("colors_panel");
    for (int i = 0; i < 4; ++i) {
        for (std::size_t color = 0; color < std::size(kPaints); ++color) {
            files.paintedFrame(
                fmt::format("img/items/s03_3_p02_flower{}_{}.png", i, color), kFlower,
                {{{{54, 100}, {12, 120}}, {100, 200, 120}}, {{{10, 0}, {100, 100}}, kPaints[color]}});
        }
        const Vec2 place{135 + 160 * static_cast<float>(i), 760};
        flowers.add(sketch::image(fmt::format("flower_{}", i)).at(place).size(kFlower));
        // An image is placed by its middle and a layout by its lower left corner, hence the shift
        // by half a flower.
        bed.add(sketch::layout(fmt::format("flower_area_{}", i)).at(place - kFlower.center()).size(kFlower));
        palette.add(key(fmt::format("color_{}", i + 1), kPaintNames[i], {place.x, 480}));
    }
    return {{flowers, bed, palette, instruction("Paint the flowers blue, purple, red, yellow.")}};
}

void win(Player& player) {
    int flower = 0;
    // Blue, purple, red and yellow, for flowers 0 to 3.
    for (const int color : {3, 4, 1, 2}) paintFlower(player, flower++, color);
}

}  // namespace

void paintFlower(Player& player, int flower, int color) {
    player.tapOver(fmt::format("color_{}", color)).tap(fmt::format("flower_area_{}", flower));
}

Game flowerLock() {
    return {.name = "s03_3_p02", .build = build, .win = win};
}

}  // namespace vaultlark::standin
