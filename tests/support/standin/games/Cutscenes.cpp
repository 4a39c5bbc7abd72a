/*
 * Plays one short timeline, in which a hero runs at a foe and back, in two scenes that differ in
 * the node added to it. The battle adds a key that carries the win script; the movie adds an
 * instruction and is won by waiting.
 */
#include "support/standin/games/Cutscenes.h"

#include "support/Player.h"
#include "support/standin/Parts.h"

namespace vaultlark::standin {
namespace {

// The track finds its node by the name "hero". Its first and last keys are the place where that
// block is built, so the run starts without a jump.
constexpr char kTimeline[] = R"({"frames":60,
    "tracks":[{"node":"hero","property":"position","keys":[[0,[120,800]],[30,[500,800]],[60,[120,800]]]}]})";

Scenery fight(Sketch extra) {
    return {{block("foe", "#50b060", {600, 820}, {140, 180}), block("hero", "#ffd040", {120, 800}, {80, 140}),
             std::move(extra)},
            kTimeline};
}

}  // namespace

Game battleTimeline() {
    return {.name = "s01_p02_2_battle",
            .openedBy = "pop",
            .build = [](SceneBuilder&, const std::string& winScript) {
                return fight(sketch::clickPanel({key("cheer", "Cheer", {kMiddle.x, 400}).custom(winScript)}));
            }};
}

Game closingMovie() {
    return {.name = "s04_over",
            .build = [](SceneBuilder&, const std::string&) { return fight(instruction("Enjoy the movie.")); },
            .win = [](Player& player) { player.settle(); }};
}

}  // namespace vaultlark::standin
