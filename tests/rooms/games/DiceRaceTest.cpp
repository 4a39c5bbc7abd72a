/*
 * Tests the dice race first as arithmetic on the road's tiles and then on screen. Each of the six
 * numbers can be used once, and the car has to reach the champion tile without stopping on a
 * banana.
 */
#include "support/standin/games/DiceRace.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "rooms/games/DiceRace.h"
#include "support/standin/StandInPlayer.h"

namespace vaultlark::standin {
namespace {

constexpr char kGame[] = "s02_p01_game";
constexpr char kCar[] = "s02_p01_motor";

// Only the tiles where the car stops matter, not those it passes. "123456" stops at 1, 3, 6, 10,
// 15 and 21; every order of the six numbers ends at 21, so only bananas can tell the orders apart.
bool reachesTheChampion(std::string_view steps) {
    int index = 0;
    for (const char step : steps) {
        index += step - '0';
        if (raceTileAt(index) == JumpNode_Type::JumpBanana) return false;
    }
    return raceTileAt(index) == JumpNode_Type::JumpChampion;
}

TEST(DiceRace, SixteenOrdersWin) {
    std::vector<std::string> winners;
    std::string order = "123456";
    // Starts from the sorted order, so the loop visits all 720 orders and collects the winners in
    // ascending order, as the list below expects.
    do {
        if (reachesTheChampion(order)) winners.push_back(order);
    } while (std::ranges::next_permutation(order).found);
    EXPECT_THAT(winners, testing::ElementsAre("126345", "143625", "143652", "146325", "146352", "146532",
                                              "162345", "164325", "164352", "164532", "165432", "326145",
                                              "341625", "341652", "362145", "561432"));
}

TEST(DiceRace, ARoadUsesItsButtonUpAndABananaGivesThemAllBack) {
    StandInPlayer player("Winter2022");
    const Node& car = driveBy(player.enter().openGame(kGame), "1").node(kCar);
    EXPECT_EQ(car.position(), (Vec2{450, 150}));
    EXPECT_FALSE(player.canTap("s02_p01_btn_0"));

    // The 3 takes the car from tile 1 onto a banana. Until it is back at the start even the unused
    // buttons take no tap; afterwards the used 1 does again.
    player.tap("s02_p01_btn_2", Then::Hurry).wait(0.5);
    EXPECT_EQ(car.rotation(), 270);
    EXPECT_FALSE(player.canTap("s02_p01_btn_1"));
    player.wait(0.4);
    EXPECT_EQ(car.rotation(), 180);
    EXPECT_FALSE(player.wait(0.9).canTap("s02_p01_btn_1"));
    EXPECT_TRUE(player.wait(0.25).canTap("s02_p01_btn_0"));
    EXPECT_EQ(car.position(), (Vec2{450, 50}));

    driveBy(player, "561432");
    EXPECT_EQ(car.position(), (Vec2{250, 550}));
    EXPECT_TRUE(player.sees("s02_p01_btn_mask"));
    EXPECT_EQ(player.winsOf(kGame), 1);
}

}  // namespace
}  // namespace vaultlark::standin
