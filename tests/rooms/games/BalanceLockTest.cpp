/*
 * Tests a balance whose two pans enter the digits 0 and 1, but only after a feather has been laid
 * on the right one. The fixture opens the lock and lets it settle; the tests then read the beam's
 * tilt and the input held by the room.
 */
#include <gmock/gmock.h>

#include "support/standin/Parts.h"
#include "support/standin/StandInPlayer.h"
#include "support/standin/games/BalanceLock.h"

namespace vaultlark::standin {
namespace {

constexpr char kGame[] = "s02_p05_lock";

class BalanceLockTest : public testing::Test {
protected:
    BalanceLockTest() { player.enter().openGame(kGame).settle(); }
    float tilt() const { return player.node("balance_ganzi").rotation(); }
    const std::string& input() const { return player.room().getTempPWD(); }

    StandInPlayer player{"Halloween"};
};

TEST_F(BalanceLockTest, HangsLeftUntilTheFeatherIsLaidOnTheRightForGood) {
    EXPECT_EQ(tilt(), -30);
    // The offset is an arm of 220 turned by 30 degrees: 220 × cos 30° is 190.5 and 220 × sin 30°
    // is 110.
    EXPECT_NEAR(player.node("balance_cheng0").position().x, 375 - 190.5, 0.1);
    EXPECT_NEAR(player.node("balance_cheng0").position().y, 760 - 110, 0.1);
    tapPans(player, "01");
    holdItem(player, kFeather);
    tapPans(player, "0");
    EXPECT_EQ(tilt(), -30);
    EXPECT_FALSE(player.sees("balance_yumao"));

    tapPans(player, "1");
    EXPECT_EQ(tilt(), 0);
    // The taps made before the feather was laid, and the one that laid it, enter nothing.
    EXPECT_EQ(input(), "");
    EXPECT_THAT(player.bag(), testing::IsEmpty());
    EXPECT_TRUE(player.room().hasRequire("feather_laid"));

    player.quitAndContinue();
    player.openGame(kGame).settle();
    EXPECT_TRUE(player.sees("balance_yumao"));
    EXPECT_EQ(tilt(), 0);
}

TEST_F(BalanceLockTest, KeepsAnyRunOfTheAnswerAndTakesNoTapInMidSwing) {
    holdItem(player, kFeather);
    tapPans(player, "1");
    // The answer is 010011. "00" occurs within it and is kept, while "000" does not and clears the
    // input; "10011" is its tail, and one more 0 clears that too.
    for (const auto& [taps, left] : {std::pair{"00", "00"}, {"0", ""}, {"10011", "10011"}, {"0", ""}}) {
        tapPans(player, taps);
        EXPECT_EQ(input(), left) << taps;
    }
    // The second tap falls in mid swing and is lost, so the input is "0" and not "01".
    player.tap("balance_cheng0", Then::Hurry).wait(0.8).tapOver("balance_cheng1");
    EXPECT_EQ(input(), "0");
    tapPans(player, "1001");
    EXPECT_EQ(player.winsOf(kGame), 0);
    player.tap("balance_cheng1", Then::Hurry);
    EXPECT_EQ(player.winsOf(kGame), 1);
}

}  // namespace
}  // namespace vaultlark::standin
