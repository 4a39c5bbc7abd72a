/*
 * Stands six unlit candles in a row under one shared touch area, and wins by holding the match and
 * tapping that area once. The match has to be in hand before the tap.
 */
#include "support/standin/games/CandleSequence.h"

#include <fmt/core.h>

#include "support/Player.h"
#include "support/standin/Parts.h"

namespace vaultlark::standin {
namespace {

Sketch candle(int number) {
    Sketch flame =
        sketch::layout("fireParticle", {block("flame", "#ffa020", {0, 22}, {20, 36}), sparks("p")});
    // The middle of the top edge of the 50 by 220 body. The flame starts hidden, so the candle is
    // built unlit.
    flame.at({25, 220}).with("pin", "[0,1]").hidden();
    Sketch body = sketch::layout(fmt::format("s03_p05_candle_{}", number), {flame});
    return body.at({100 + 100 * static_cast<float>(number), 560})
        .size({50, 220})
        .withText("background", "#fff0d0");
}

Scenery build(SceneBuilder& files, const std::string& winScript) {
    writeParticleFiles(files);
    Sketch stand = panel("s03_p05_anim_panel").custom(winScript);
    for (int i = 0; i < 6; ++i) stand.add(candle(i));
    stand.add(block("s03_p05_match", "#ff5040", {60, 860}, {70, 12}).hidden().with("opacity", "0"));
    // Reaches from 80 to 670 across and from 540 to 840 up, which takes in the six bodies at 100
    // to 650 and 560 to 780.
    Sketch target = sketch::layout("use_s02_p03_match_i").at({80, 540}).size({590, 300}).touchable();
    return {{stand, panel("game_panel", {target}).custom(R"({"params":["match_struck"]})"),
             itemKeys(files, {kMatch}), instruction("Use the match on the candles.")}};
}

void win(Player& player) {
    holdItem(player, kMatch);
    player.tap("use_s02_p03_match_i");
}

}  // namespace

Game candleSequence() {
    return {.name = "s03_p05", .build = build, .win = win};
}

}  // namespace vaultlark::standin
