/*
 * Tests a bar that drains over time, rises with each attack and stops once the game is won or the
 * scene changes. The fixture opens the game, and the tests read the bar's height from its vertical
 * scale.
 */
#include "support/standin/games/AttackBar.h"

#include <gmock/gmock.h>

#include "support/standin/StandInPlayer.h"

namespace vaultlark::standin {
namespace {

constexpr char kGame[] = "s12_p00";
constexpr char kButton[] = "s12_p00_atk_button";

class AttackBarTest : public testing::Test {
protected:
    AttackBarTest() { player.enter().openGame(kGame); }

    float level() const { return player.node("s12_p00_progess").scale().y; }

    StandInPlayer player{"Inch"};
};

TEST_F(AttackBarTest, SinksToItsFloorAndTakesOneAttackAtATime) {
    player.wait(1);
    EXPECT_NEAR(level(), 0.1, 1e-4);
    player.wait(2);
    EXPECT_FLOAT_EQ(level(), 0.01F);

    // The second attack comes too soon and is dropped. One attack lifts the floor of 0.01 to about
    // 0.11; two would give about 0.21.
    player.tap(kButton, Then::Hurry).tapOver(kButton, Then::Hurry).settle();
    EXPECT_NEAR(level(), 0.11, 0.011);
}

TEST_F(AttackBarTest, StaysFullOnceWonAndStartsAfreshWhenReopened) {
    player.tap(kButton, Then::Hurry);
    player.returnToBoard().wait(1);
    player.openGame(kGame);
    // A fresh bar starts at 0.2, whatever was left before.
    EXPECT_FLOAT_EQ(level(), 0.2F);

    attackBar().win(player);
    player.tapOver(kButton).wait(2);
    EXPECT_EQ(level(), 1);
    EXPECT_EQ(player.winsOf(kGame), 1);
}

TEST_F(AttackBarTest, AnySceneChangeEndsTheDrainEvenOneThatFails) {
    EXPECT_EQ(player.room().changeScene("nowhere"), nullptr);
    player.wait(1);
    // A running drain would have brought the bar to 0.1 by now.
    EXPECT_FLOAT_EQ(level(), 0.2F);
}

}  // namespace
}  // namespace vaultlark::standin
