/*
 * Pours potions into a bottle and watches its colour and level, the input and the win count. A
 * pour puts the potion in hand and then taps the bottle; tests that look into the middle of one
 * ask for haste and keep time themselves. The room is marked as animating meanwhile, and closing
 * the pop-up has to end that too.
 */
#include <gmock/gmock.h>

#include "support/standin/Parts.h"
#include "support/standin/StandInPlayer.h"
#include "support/standin/games/PotionGame.h"

namespace vaultlark::standin {
namespace {

constexpr char kGame[] = "s03_p02_1";
constexpr char kBottle[] = "s03_p02_1_add_btn";

class PotionGameTest : public testing::Test {
protected:
    PotionGameTest() { player.enter().openGame(kGame); }

    void pour(const char* potion, Then then = Then::Settle) {
        holdItem(player, potion);
        player.tap(kBottle, then);
    }
    Color liquid() const { return player.node("s03_p02_1_bottle_fail").color(); }
    float level() const { return player.node("s03_p02_1_bottle_fail_container").contentSize().height; }

    StandInPlayer player{"Maho2021"};
};

TEST_F(PotionGameTest, TheFirstPotionFillsTheBottleAndTheNextTintsIt) {
    player.tap(kBottle);
    EXPECT_EQ(player.room().getTempPWD(), "");

    pour(kBluePotion, Then::Hurry);
    EXPECT_EQ(liquid(), (Color{57, 147, 210}));
    // This tap comes during the pour and adds no digit, as the final 12 shows.
    player.wait(0.9).tap(kBottle, Then::Hurry);
    EXPECT_EQ(level(), 0);

    pour(kGreenPotion);
    EXPECT_EQ(liquid(), (Color{62, 181, 132}));
    EXPECT_NEAR(level(), 158, 0.01);
    EXPECT_EQ(player.room().getTempPWD(), "12");
}

TEST_F(PotionGameTest, AnyPieceOfTheAnswerPassesAndAWrongPotionEmptiesTheBottle) {
    pour(kGreenPotion);
    pour(kPurplePotion);
    // 20 is not the beginning of the answer 120 but a piece of it, so it stands; blue then makes
    // 201, which is no piece.
    EXPECT_EQ(player.room().getTempPWD(), "20");

    pour(kBluePotion, Then::Hurry);
    player.wait(2);
    // The input is cleared first, while the liquid is still there and the room still animating.
    EXPECT_EQ(player.room().getTempPWD(), "");
    EXPECT_TRUE(player.room().getAnimating());
    EXPECT_GT(level(), 0);
    player.settle();
    EXPECT_EQ(level(), 0);
    EXPECT_EQ(liquid(), kWhite);
    EXPECT_EQ(player.winsOf(kGame), 0);
    EXPECT_EQ(player.bag().size(), 3);
}

// Blue, then green, then purple; a potion's digit is its place in the list purple, blue, green.
TEST_F(PotionGameTest, TheRightThreeWinAndTheInputStaysUntilTheNextPour) {
    pour(kBluePotion);
    pour(kGreenPotion);
    EXPECT_EQ(player.winsOf(kGame), 0);
    pour(kPurplePotion);
    EXPECT_EQ(player.winsOf(kGame), 1);
    EXPECT_EQ(player.room().getTempPWD(), "120");

    // The finished 120 is not extended: after this pour both input and bottle are empty.
    pour(kBluePotion);
    EXPECT_EQ(player.room().getTempPWD(), "");
    EXPECT_EQ(level(), 0);
    EXPECT_EQ(player.winsOf(kGame), 1);
}

TEST_F(PotionGameTest, ClosingInMidPourOrMidFailureUnlocksTheRoom) {
    // Blue twice gives the wrong input 11; half a second falls into the pour and two seconds into
    // the failure.
    for (const double seconds : {0.5, 2.0}) {
        pour(kBluePotion);
        pour(kBluePotion, Then::Hurry);
        ASSERT_TRUE(player.wait(seconds).room().getAnimating());
        EXPECT_FALSE(player.closePopup(Then::Hurry).room().getAnimating());
        player.openGame(kGame);
    }
}

}  // namespace

}  // namespace vaultlark::standin
