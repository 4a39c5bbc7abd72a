/*
 * Stacks four wheels that show a digit as dots, with arrow keys to choose a wheel and change it,
 * and wins by setting each wheel in turn and pressing the confirm key. The wheels start at 0, so
 * the number of presses on "More" is the digit itself.
 */
#include "support/standin/games/CodeWheels.h"

#include <fmt/core.h>

#include "support/Player.h"
#include "support/standin/Parts.h"

namespace vaultlark::standin {
namespace {

constexpr Size kWheel{112, 112};
constexpr Vec2 kFirstWheel{kMiddle.x, 1000};
constexpr const char* kArrows[] = {"Row up", "Less", "Row down", "More"};
constexpr Vec2 kArrowPlaces[] = {{260, 410}, {110, 360}, {260, 310}, {410, 360}};

std::string frameOf(int digit) {
    return fmt::format("img/items/s05_p04_1_code_{}.png", digit);
}

Scenery build(SceneBuilder& files, const std::string& winScript) {
    for (int digit = 0; digit < 10; ++digit)
        files.paintedFrame(frameOf(digit), kWheel, dots(digit, kWheel, kWhite));
    Sketch lock =
        panel("game_panel", {block("s05_p04_1_box", "#ffd040", kFirstWheel, {160, 128})}).custom(winScript);
    for (int i = 0; i < 4; ++i) {
        // The first wheel is the top one and the others follow 135 apart: 1000, 865, 730 and 595.
        const Vec2 place = kFirstWheel - Vec2{0, 135 * static_cast<float>(i)};
        lock.add(sketch::image(fmt::format("s05_p04_1_num_{}", i)).frame(frameOf(0)).at(place).size(kWheel));
        lock.add(key(fmt::format("s05_p04_1_button_{}", i), kArrows[i], kArrowPlaces[i]));
    }
    lock.add(key("s05_p04_1_confirm", "Open", {620, 360}));
    return {{lock, instruction("Set 3, 2, 1 and 3 dots, from the top.")}};
}

void win(Player& player) {
    // Button 3 is "More" and button 2 "Row down". This counts on the top wheel being chosen at the
    // start, and presses "Row down" after the last wheel too.
    for (const int digit : {3, 2, 1, 3})
        player.tapTimes("s05_p04_1_button_3", digit).tap("s05_p04_1_button_2");
    player.tap("s05_p04_1_confirm");
}

}  // namespace

Game codeWheels() {
    return {.name = "s05_p04_1", .build = build, .win = win};
}

}  // namespace vaultlark::standin
