// A finger dragged over a scene is no tap: nothing that a tap would start gets in the way of the next one.

#include <gmock/gmock.h>

#include "support/LobbyRoad.h"
#include "support/Playthrough.h"

namespace vaultlark {
namespace {

// Soon after letting go, as a player does.
constexpr double kPauseSeconds = 0.3;

// The cat sleeps on the heater until it is scratched; a tap on it, with nothing in hand, makes it wiggle, and
// the close-up takes no touches while it does.
TEST(ADrag, OverTheHeaterLeavesTheCloseUpsCloseButtonToTheNextTap) {
    Player player(std::make_shared<LobbyRoad>());
    player.open("Bed").start().skipOpening();
    for (const auto& step : Walkthrough::of("Bed").steps) {
        if (step.id == "8") break;
        playStep(player, step);
    }
    player.closePopup().tap("to_s02_p04");
    const Vec2 heater = player.node("s02_p04_cat_moved").worldBounds().center();

    player.drag(heater + Vec2{0, 60}, heater - Vec2{0, 60}, Then::Hurry).wait(kPauseSeconds);
    player.tapOver("btn_close");
    EXPECT_FALSE(player.sees("s02_p04"));
    EXPECT_EQ(player.currentScene(), "s02");
}

}  // namespace
}  // namespace vaultlark
