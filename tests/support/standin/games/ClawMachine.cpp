/*
 * Builds a claw on a holder, four direction keys and a grab key, and wins by pressing the
 * directions of the answer and then the grab key. A digit of the answer is an index into the
 * direction tables and the end of a key's name, so only 0 to 3 are allowed. The instruction is
 * spelled out from the same answer and so cannot drift from the winning route.
 */
#include "support/standin/games/ClawMachine.h"

#include <fmt/core.h>

#include "support/Player.h"
#include "support/standin/Parts.h"

namespace vaultlark::standin {
namespace {

constexpr const char* kDirections[] = {"Nearer", "Left", "Farther", "Right"};
constexpr Vec2 kKeyPlaces[] = {{260, 260}, {110, 310}, {260, 360}, {410, 310}};
constexpr Size kClaw{70, 50};

// It hangs from its top edge, and its claws come down to its lower edge.
Sketch holder(float clawRestY) {
    // The holder is 160 taller than this height and hangs from 1200, so the claw rests at 1200 -
    // 160 = 1040 on the screen whatever clawRestY is.
    const Vec2 rest{50, clawRestY};
    return sketch::layout("s06_p09_holder",
                          {block("s06_p09_claw_0", "#c0c0c0", rest, kClaw),
                           block("s06_p09_claw_1", "#ffd040", rest, kClaw).with("opacity", "0"),
                           block("s06_p09_wawa_0", "#ff80a0", rest - Vec2{20, 55}, {50, 60}).hidden(),
                           block("s06_p09_wawa_1", "#ff80a0", rest - Vec2{-20, 55}, {50, 60}).hidden()})
        .at({kMiddle.x, 1200})
        .size({100, clawRestY + 160})
        .with("anchor", "[0.5,1]");
}

Scenery build(const std::string& answer, float clawRestY, const std::string& winScript) {
    Sketch machine = panel("game_panel", {holder(clawRestY)}).custom(winScript);
    for (int i = 0; i < 4; ++i)
        machine.add(key(fmt::format("s06_p09_button_{}", i), kDirections[i], kKeyPlaces[i]));
    machine.add(key("s06_p09_button_confirm", "Grab", {620, 310}));
    // Spans 200 to 420, over the places of the five keys.
    machine.add(sketch::layout("s06_p09_mask").at({0, 200}).size({kScreen.width, 220}));

    std::string route;
    // The answer "13" reads "Left, Right, " here, and an empty one leaves just "Grab".
    for (const char digit : answer) route += fmt::format("{}, ", kDirections[digit - '0']);
    // The room only hides and shows this button; closing is the business of "btn_close".
    const Sketch ownClose = block("s03_p04_4_btn_close", "#ff6060", {690, 1110}, {90, 12});
    return {{machine, ownClose, instruction(route + "Grab")}};
}

}  // namespace

// Steers only; the caller presses the grab key. It settles first, so that no press falls into a
// movement still under way.
void steerClaw(Player& player, std::string_view route) {
    player.settle();
    for (const char digit : route) player.tap(fmt::format("s06_p09_button_{}", digit));
}

Game clawMachine(std::string name, std::string answer, float clawRestY,
                 std::vector<std::string> requirements) {
    // Both functions copy the answer, since they run after this call has returned.
    return {.name = std::move(name),
            .requirements = std::move(requirements),
            .build = [=](SceneBuilder&,
                         const std::string& winScript) { return build(answer, clawRestY, winScript); },
            .win =
                [=](Player& player) {
                    steerClaw(player, answer);
                    player.tap("s06_p09_button_confirm");
                }};
}

}  // namespace vaultlark::standin
