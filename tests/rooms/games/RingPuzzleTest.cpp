/*
 * Solves a puzzle of three levels by turning rings, 15 degrees to a tap. The angles of the blocks
 * tell which level is showing: 0 and 180 in the first, then 135, 180, 225 and 315, then 45, 90,
 * 225 and 315.
 */
#include <gmock/gmock.h>

#include "support/standin/StandInPlayer.h"
#include "support/standin/games/RingPuzzle.h"

namespace vaultlark::standin {
namespace {

using testing::ElementsAre;

constexpr char kGame[] = "s09_p02_3_game";

class RingPuzzleTest : public testing::Test {
protected:
    RingPuzzleTest() { player.enter().openGame(kGame); }

    std::vector<float> blockDegrees() const {
        std::vector<float> degrees;
        for (const Node* block : player.node("s09_p02_3_block_panel").children())
            degrees.push_back(block->rotation());
        return degrees;
    }

    // The last two taps come so quickly that both turns end on the final position.
    void turnHastily(int ring, int turns) {
        // The number of turns must be at least 2; for 6, the helper makes four and the two quick
        // taps end at 90 degrees.
        turnRing(player, ring, turns - 2);
        const std::string name = "s09_p02_3_ring_" + std::to_string(ring);
        player.tap(name, Then::Hurry).step().tap(name);
        EXPECT_NEAR(player.node(name).rotation(), 15 * turns, 0.01);
    }

    StandInPlayer player{"Police2022"};
};

TEST_F(RingPuzzleTest, ResetLeadsOutOfADeadEndWithinTheLevel) {
    turnRing(player, 0, 6);
    turnRing(player, 1, 1);
    EXPECT_THAT(blockDegrees(), ElementsAre(135, 180, 225, 315));
    // Three turns take away the blocks at 135 and 315; reset then restores the four of this level,
    // not the two of the first.
    turnRing(player, 0, 3);
    EXPECT_THAT(blockDegrees(), ElementsAre(180, 225));
    player.tap("s09_p02_3_reset");
    EXPECT_THAT(blockDegrees(), ElementsAre(135, 180, 225, 315));
}

TEST_F(RingPuzzleTest, TwoQuickLastTapsSolveALevelOnceAndResetDoesNothingAfterTheLast) {
    turnHastily(0, 6);
    EXPECT_THAT(blockDegrees(), ElementsAre(135, 180, 225, 315));
    turnRing(player, 1, 6);
    turnHastily(2, 9);
    EXPECT_THAT(blockDegrees(), ElementsAre(45, 90, 225, 315));
    turnRing(player, 0, 9);
    turnHastily(2, 18);
    EXPECT_EQ(player.winsOf(kGame), 1);

    // The block panel stays invisible, so reset does not bring the last level back.
    player.tap("s09_p02_3_reset");
    EXPECT_EQ(player.node("s09_p02_3_block_panel").opacity(), 0);
}

TEST_F(RingPuzzleTest, ReopensOnTheFirstLevelWithTheFirstRing) {
    turnRing(player, 0, 6);
    turnRing(player, 2, 4);
    player.returnToBoard().openGame(kGame);
    EXPECT_THAT(blockDegrees(), ElementsAre(0, 180));
    // The taps go to ring 0 without selecting it, so it has to be in front again.
    player.tapTimes("s09_p02_3_ring_0", 6);
    EXPECT_EQ(blockDegrees().size(), 4);
}

TEST_F(RingPuzzleTest, ARingThatIsPutAwayInMidTurnComesBackStraight) {
    // Selecting ring 1 puts ring 0 away before its turn is over, and the half-done angle must not
    // survive.
    player.tap("s09_p02_3_ring_0", Then::Hurry)
        .tap("s09_p02_3_select_1", Then::Hurry)
        .tap("s09_p02_3_select_0");
    EXPECT_EQ(player.node("s09_p02_3_ring_0").rotation(), 0);
}

}  // namespace
}  // namespace vaultlark::standin
