/*
 * Draws a radar chart with a key at the tip of each axis, and solves it by tapping those keys. The
 * keys' texts and `win` both take their digits from `kAnswer`, so they agree.
 */
#include "support/standin/games/RadarLock.h"

#include <fmt/core.h>

#include "rooms/games/RadarLock.h"
#include "support/Player.h"
#include "support/standin/Parts.h"

namespace vaultlark::standin {
namespace {

constexpr std::string_view kAnswer = "34142";
constexpr int kValueCount = 5;

Scenery build(SceneBuilder& /*files*/, const std::string& winScript) {
    Sketch chart = panel("game_panel");
    // A string of one repeated digit gives the corners for that value on all axes: "11111", then
    // "22222", up to "44444".
    for (char value = '1'; value <= '4'; ++value) {
        for (const Vec2 mark : radarCorners(std::string(kAnswer.size(), value)))
            chart.add(block("mark", "#ffffff", kMiddle + mark, {8, 8}));
    }
    Sketch buttons = sketch::layout("button_panel").at({0, 0}).custom(winScript);
    int axis = 0;
    for (const Vec2 place : radarCorners("55555")) {
        const Vec2 tip = kMiddle + place * 0.97F;
        buttons.add(key(fmt::format("axis_{}", axis), fmt::format("to {}", kAnswer[axis]), tip, {80, 80}));
        ++axis;
    }
    return {{chart.add(buttons), instruction("Stretch each axis to the dot that its key names.")}};
}

}  // namespace

Player& setRadar(Player& player, std::string_view digits) {
    for (std::size_t axis = 0; axis < digits.size(); ++axis) {
        // Counts the steps forward from the current digit, wrapping after five. From 4 to 1 it is
        // (1 - 4 + 5) % 5 = 2 taps; for an equal digit it is 0. Adding the count first keeps the
        // remainder from going negative.
        const int taps = (digits[axis] - player.room().getTempPWD().at(axis) + kValueCount) % kValueCount;
        player.tapTimes(fmt::format("axis_{}", axis), taps);
    }
    return player;
}

Game radarLock() {
    return {.name = "s01_p04_lock", .build = build, .win = [](Player& player) { setRadar(player, kAnswer); }};
}

}  // namespace vaultlark::standin
