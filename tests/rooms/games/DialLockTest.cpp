/*
 * Turns the three dials of a lock, whose steps gather as digits in the room's temporary password.
 * One step is an eighth of a turn, so eight taps bring a dial back to the same digit. The lock
 * compares the digits at each tap and needs no confirm button.
 */
#include <gmock/gmock.h>

#include "support/standin/StandInPlayer.h"

namespace vaultlark::standin {
namespace {

constexpr char kLock[] = "s00_p02_2";
constexpr char kFirstDial[] = "s00_p02_2_btn_0";

TEST(DialLock, TurnsOneDialAtATimeUnderAnUprightButton) {
    StandInPlayer player("Space2021");
    // The second dial is tapped while the first still turns, so the result is "100" and not "110".
    player.enter().openGame(kLock).tap(kFirstDial, Then::Hurry).wait(0.2).tap("s00_p02_2_btn_1");
    EXPECT_EQ(player.room().getTempPWD(), "100");
    EXPECT_NEAR(player.node("dial_0").rotation(), -45, 0.01);
    // The button turns 45 degrees against its dial's -45, which keeps it upright on the screen.
    EXPECT_NEAR(player.node(kFirstDial).rotation(), 45, 0.01);

    player.tap(kFirstDial, Then::Hurry).closePopup(Then::Hurry);
    EXPECT_FALSE(player.room().getAnimating());
    player.openGame(kLock);
    EXPECT_EQ(player.room().getTempPWD(), "000");
}

// Both rooms open from "000" with two steps of the first dial, seven of the second and five of the third.
TEST(DialLock, OpensAtTheTapThatCompletesTheAnswerAndAgainAFullTurnLater) {
    for (const auto& [room, lock] : {std::pair{"Space2021", kLock}, {"Spa2021", "s03_p01_3_3"}}) {
        StandInPlayer player(room);
        player.enter()
            .openGame(lock)
            .tapTimes("s00_p02_2_btn_2", 5)
            .tapTimes("s00_p02_2_btn_1", 7)
            .tap(kFirstDial);
        EXPECT_EQ(player.winsOf(lock), 0) << room;
        // Hurry doesn't wait for the dial to finish, so the win must be counted at the tap itself.
        player.tap(kFirstDial, Then::Hurry);
        EXPECT_EQ(player.winsOf(lock), 1) << room;
        player.settle().tapTimes(kFirstDial, 8);
        EXPECT_EQ(player.winsOf(lock), 2) << room;
    }
}

}  // namespace

}  // namespace vaultlark::standin
