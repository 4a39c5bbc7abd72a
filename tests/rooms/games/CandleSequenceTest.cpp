/*
 * Lights the candles with the match and follows the animation by the clock, reading its progress
 * from the heights of the candle nodes. The tap does nothing without the match; with it, the room
 * stays locked until the win is counted, and taps in between must not start it again.
 */
#include <gmock/gmock.h>

#include "support/standin/Parts.h"
#include "support/standin/StandInPlayer.h"
#include "support/standin/games/CandleSequence.h"

namespace vaultlark::standin {
namespace {

TEST(CandleSequence, RunsBothScriptsOnceAndCannotBeClosedBetweenThem) {
    constexpr char kGame[] = "s03_p05";
    constexpr char kTarget[] = "use_s02_p03_match_i";
    StandInPlayer player("Halloween");
    const auto heightOf = [&](int candle) {
        return player.node("s03_p05_candle_" + std::to_string(candle)).contentSize().height;
    };
    player.enter().openGame(kGame).tap(kTarget);
    EXPECT_FALSE(player.room().hasRequire("match_struck"));

    holdItem(player, kMatch);
    // By now candle 0 has begun to shrink from 220 while candle 1 has not.
    player.tap(kTarget, Then::Hurry).wait(1.25);
    EXPECT_TRUE(player.room().hasRequire("match_struck"));
    EXPECT_LT(heightOf(0), 220);
    EXPECT_EQ(heightOf(1), 220);
    // The waits add up to 3.85 seconds here and to 4.15 after the next one, so the win must fall
    // between them.
    player.tapOver("btn_close", Then::Hurry).tapOver(kTarget, Then::Hurry).wait(2.6);
    EXPECT_TRUE(player.room().getAnimating());
    EXPECT_EQ(player.winsOf(kGame), 0);

    player.wait(0.3);
    EXPECT_EQ(player.winsOf(kGame), 1);
    EXPECT_THAT((std::vector{heightOf(0), heightOf(1), heightOf(2), heightOf(3), heightOf(4), heightOf(5)}),
                testing::Pointwise(testing::FloatNear(0.01F), {190, 110, 160, 160, 190, 110}));
    player.settle().closePopup();
    EXPECT_EQ(player.winsOf(kGame), 1);
    EXPECT_FALSE(player.room().getAnimating());
}

}  // namespace
}  // namespace vaultlark::standin
