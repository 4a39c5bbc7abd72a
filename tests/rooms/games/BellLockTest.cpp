/*
 * Tests a lock of three bells that is opened by ringing 0212001. The middle bell must first be
 * hung from the bag, and it stays hung after quitting. Input is kept as long as it occurs
 * somewhere in the answer.
 */
#include <gmock/gmock.h>

#include "support/standin/StandInPlayer.h"
#include "support/standin/games/BellLock.h"

namespace vaultlark::standin {
namespace {

TEST(BellLock, NeedsItsMiddleBellAndTakesNoTapOnOneThatSwings) {
    constexpr char kGame[] = "s02_p08_lock";
    StandInPlayer player("Sleepy2019");
    player.enter().openGame(kGame).tap("game_panel");
    EXPECT_FALSE(player.sees("s02_p08_bell_1"));
    hangBell(player);
    EXPECT_THAT(player.bag(), testing::IsEmpty());
    player.quitAndContinue();
    player.openGame(kGame);

    // "022" is nowhere in the answer and clears the input; "212001" is its tail and stays until
    // another 0 follows.
    for (const auto& [rings, left] : {std::pair{"022", ""}, {"212001", "212001"}, {"0", ""}}) {
        ringBells(player, rings);
        EXPECT_EQ(player.room().getTempPWD(), left) << rings;
    }
    // Bell 0 still swings at the second tap, so that tap adds nothing, while bell 2 can ring
    // meanwhile.
    player.tap("s02_p08_bell_0", Then::Hurry)
        .wait(0.5)
        .tapOver("s02_p08_bell_0", Then::Hurry)
        .tap("s02_p08_bell_2");
    EXPECT_EQ(player.room().getTempPWD(), "02");
    EXPECT_EQ(player.stage().playedEffects().back(), "bell.mp3");
    EXPECT_EQ(player.winsOf(kGame), 0);
    ringBells(player, "12001");
    EXPECT_EQ(player.winsOf(kGame), 1);
}

}  // namespace
}  // namespace vaultlark::standin
