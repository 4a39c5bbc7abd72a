/*
 * Builds the fight against the boss and a gate scene whose key opens it. The boss and each hero
 * are scene files of their own, with one timeline cut into named animations. Attacks are given as
 * digits, which stand for places in the list of heroes, and attackWith waits for the room to come
 * to rest before each one.
 */
#include "support/standin/games/BossFight.h"

#include <fmt/core.h>

#include "support/Player.h"
#include "support/standin/Parts.h"

namespace vaultlark::standin {
namespace {

// The place in this list is the hero's digit, on the labels and in attackWith. The names also form
// the node and file names, so both must change together.
constexpr const char* kHeroes[] = {"warrior", "wizard", "angle", "thief"};
constexpr int kMostFramesOfATurn = 60;

// Each animation starts and ends with the body at (0, 0), so that any of them can follow another
// without a jump.
constexpr char kHeroTimeline[] = R"({
    "animations": {"stand": [0, 20], "attack": [21, 31], "beat": [32, 42]},
    "tracks": [{"node": "body", "property": "position",
                "keys": [[0, [0, 0]], [10, [0, 8]], [20, [0, 0]], [21, [0, 0]], [26, [0, 220]], [31, [0, 0]],
                         [32, [0, 0]], [37, [0, -50]], [42, [0, 0]]]}]})";
// The three attacks differ in direction: down to the left, straight down and down to the right.
constexpr char kBossTimeline[] = R"({
    "animations": {"anim_boss_stand": [0, 20], "anim_boss_beat": [21, 31], "anim_boss_attack_0": [32, 42],
                   "anim_boss_attack_1": [43, 53], "anim_boss_attack_2": [54, 64]},
    "tracks": [{"node": "body", "property": "position",
                "keys": [[0, [0, 0]], [10, [0, 8]], [20, [0, 0]], [21, [0, 0]], [26, [0, 60]], [31, [0, 0]],
                         [32, [0, 0]], [37, [-200, -200]], [42, [0, 0]], [43, [0, 0]], [48, [0, -200]],
                         [53, [0, 0]], [54, [0, 0]], [59, [200, -200]], [64, [0, 0]]]}]})";

// The name is used for both the file and the node that loads it, so the two can't drift apart.
Sketch figure(SceneBuilder& files, const std::string& name, Sketch body, Vec2 place,
              std::string_view timeline) {
    files.scene(name, {std::move(body)}, timeline);
    return sketch::node(name).at(place).withText("file", name + ".csb");
}

void writeOverlay(SceneBuilder& files, std::string_view name, std::string_view text) {
    files.scene(name, {panel("shade").withText("background", "#000000c0"), label("result", text, kMiddle)},
                R"({"frames":30})");
}

Scenery buildFight(SceneBuilder& files, const std::string& /*winScript*/) {
    writeOverlay(files, "s06_p01_boss_WinRetry", "The boss wins. Try again!");
    writeOverlay(files, "s06_p01_boss_LoseGoOver", "The boss is beaten!");
    Scenery scenery{{figure(files, "s06_p01_boss", block("body", "#b04060", {}, {260, 260}), {kMiddle.x, 860},
                            kBossTimeline),
                     instruction("Attack in the order 0 3 2 1 2 0.")}};
    for (int hero = 0; hero < std::ssize(kHeroes); ++hero) {
        const std::string name = fmt::format("s06_p01_{}", kHeroes[hero]);
        // The heroes stand at x 135, 295, 455 and 615.
        const Vec2 place{135 + 160 * static_cast<float>(hero), 420};
        const Sketch body = block("body", "#70b0e0", {}, {110, 150});
        scenery.nodes.push_back(figure(files, name, body, place, kHeroTimeline));
        scenery.nodes.push_back(label("number", std::to_string(hero), place - Vec2{0, 110}));
        // Moved by half its size to centre it on the hero. At 130 wide and 160 apart, the touch
        // areas leave gaps of 30.
        scenery.nodes.push_back(
            sketch::layout(name + "_tap").at(place - Vec2{65, 85}).size({130, 170}).touchable());
    }
    return scenery;
}

Scenery buildGate(SceneBuilder& /*files*/, const std::string& /*winScript*/) {
    // Must be the name that bossFight() gives its game.
    return {
        {sketch::clickPanel({key("fight", "Fight", kMiddle).custom(R"({"minigame":["s06_p01_game"]})")})}};
}

}  // namespace

// Takes only the digits 0 to 3, as they index the heroes unchecked. It waits before each tap but
// not after the last, so the final attack can still be running on return.
void attackWith(Player& player, std::string_view heroes) {
    for (const char hero : heroes) {
        for (int frame = 0; player.room().getAnimating(); ++frame, player.step()) {
            if (frame == kMostFramesOfATurn) throw PlayError("The boss's turn doesn't end");
        }
        player.tap(fmt::format("s06_p01_{}_tap", kHeroes[hero - '0']), Then::Hurry);
    }
}

Game bossFight() {
    // The fight has no `win` of its own; the one below goes through the gate.
    return {.name = "s06_p01_game", .build = buildFight};
}

Game wayPastTheBoss() {
    return {.name = "s06", .openedBy = "scene", .build = buildGate, .win = [](Player& player) {
                // The same order as in the fight's instruction.
                attackWith(player.tap("fight"), "032120");
            }};
}

}  // namespace vaultlark::standin
