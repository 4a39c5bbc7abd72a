/*
 * Checks the timing of two scenes that play by themselves: a battle that ends in a button to tap,
 * and a closing movie that leads to a dialog.
 */
#include <gmock/gmock.h>

#include "support/standin/StandInPlayer.h"

namespace vaultlark::standin {
namespace {

constexpr char kBattle[] = "s01_p02_2_battle";

TEST(BattleTimeline, LocksTheRoomUntilItHasPlayedOrIsClosed) {
    for (const char* room : {"Shop1_2021", "Wedding2021", "Olympic"}) {
        SCOPED_TRACE(room);
        StandInPlayer player(room);
        // At 1.5 seconds the battle still runs, so the tap must not count. Opened again, it starts
        // from the beginning and is over by 2.1 seconds.
        player.enter().openGame(kBattle).wait(1.5).tap("cheer", Then::Hurry);
        EXPECT_EQ(player.winsOf(kBattle), 0);
        EXPECT_FALSE(player.closePopup(Then::Hurry).room().getAnimating());

        player.openGame(kBattle).wait(2.1).tap("cheer");
        EXPECT_EQ(player.winsOf(kBattle), 1);
    }
}

TEST(ClosingMovie, PlaysToItsEndBeforeTheDialogWhichAContinuedGameShowsAgain) {
    StandInPlayer player("Cinema2021");
    player.enter().room().changeScene("s04_over");
    EXPECT_EQ(player.wait(1.5).currentScene(), "s04_over");
    EXPECT_EQ(player.wait(1).currentScene(), "s04_over_1");
    EXPECT_EQ(player.quitAndContinue().textOf("end_dialog"), "Vudov: The movie is finally showing!");
}

}  // namespace

}  // namespace vaultlark::standin
