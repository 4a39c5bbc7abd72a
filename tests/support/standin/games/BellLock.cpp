/*
 * Builds a rack of three bells with the middle one hidden, and wins by hanging that bell and then
 * ringing all three in a fixed order.
 */
#include "support/standin/games/BellLock.h"

#include <fmt/core.h>

#include "support/Player.h"
#include "support/standin/Parts.h"

namespace vaultlark::standin {
namespace {

constexpr char kBell[] = "s04_p05_bell_i.png";

Sketch bell(int number) {
    // The hooks are at x 130, 300 and 470 within the rack.
    const Vec2 hook{130 + 170 * static_cast<float>(number), 260};
    return block(fmt::format("s02_p08_bell_{}", number), "#ffd040", hook, {100, 140})
        .with("anchor", "[0.5,1]")
        .touchable();
}

Scenery build(SceneBuilder& files, const std::string& winScript) {
    writeSounds(files, {"bell.mp3"});
    Sketch rack = sketch::layout("game_panel", {bell(0), bell(1).hidden(), bell(2)});
    // The rack itself takes touches, because hangBell taps it and not the hidden bell.
    rack.at({75, 560}).size({600, 300}).withText("background", "#604830").touchable().custom(winScript);
    return {{rack, itemKeys(files, {kBell}),
             instruction("Hang the missing bell. Then: left, right, middle, right, left, left, middle.")}};
}

void win(Player& player) {
    hangBell(player);
    // Seven strokes, 0 for left to 2 for right, in the order that the instruction gives.
    ringBells(player, "0212001");
}

}  // namespace

void hangBell(Player& player) {
    holdItem(player, kBell);
    player.tap("game_panel");
}

void ringBells(Player& player, std::string_view digits) {
    for (const char digit : digits) player.tap(fmt::format("s02_p08_bell_{}", digit));
}

Game bellLock() {
    return {.name = "s02_p08_lock", .build = build, .win = win};
}

}  // namespace vaultlark::standin
