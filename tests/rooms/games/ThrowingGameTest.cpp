/*
 * Checks how the throwing game counts hits and how fast it lets balls follow each other. The tests
 * let its time run in frames and seconds, then read the player's wins and the number of nodes in
 * the panel.
 */
#include <gmock/gmock.h>

#include "support/standin/StandInPlayer.h"
#include "support/standin/games/ThrowingGame.h"

namespace vaultlark::standin {
namespace {

constexpr char kGame[] = "s00_p02";
constexpr char kPanel[] = "s00_p02_game_panel";

class ThrowingGameTest : public testing::Test {
protected:
    ThrowingGameTest() { player.enter().openGame(kGame); }

    StandInPlayer player{"Circus"};
};

TEST_F(ThrowingGameTest, NineHitsStartTheGameOverAndTenWinIt) {
    // A weak pointer doesn't keep the node alive, so it turns null once the first opening is gone.
    const WeakPtr<Node> firstOpening = &player.top();
    hitTargets(player, 9);
    // Balls that land on a hidden target count for nothing.
    player.wait(4.6).tapOver("s00_p02_target_0", Then::Hurry);
    // Stops after 240 frames, so that a game that never starts over fails the test instead of
    // hanging it.
    for (int frame = 0; firstOpening && frame < 8 * 30; ++frame) player.step();
    EXPECT_FALSE(firstOpening);
    EXPECT_EQ(player.winsOf(kGame), 0);

    hitTargets(player, 10);
    player.wait(5);
    EXPECT_EQ(player.winsOf(kGame), 0);
    player.settle();
    EXPECT_EQ(player.winsOf(kGame), 1);
    EXPECT_FALSE(player.canTap(kPanel));
}

TEST_F(ThrowingGameTest, ThrowsFollowEachOtherAtMostTenTimesASecond) {
    // Counted before the first throw, because balls in flight are children of the same panel.
    const std::size_t targets = player.node(kPanel).children().size();
    const auto ballsInTheAir = [&] { return player.node(kPanel).children().size() - targets; };
    player.tapOver(kPanel, Then::Hurry).step().tapOver(kPanel, Then::Hurry);
    EXPECT_EQ(ballsInTheAir(), 1);
    // One frame after a throw was too soon for the next, but 0.15 seconds is enough, and the first
    // ball is still flying.
    player.wait(0.15).tapOver(kPanel, Then::Hurry);
    EXPECT_EQ(ballsInTheAir(), 2);
    player.wait(0.6);
    EXPECT_EQ(ballsInTheAir(), 0);
}

}  // namespace
}  // namespace vaultlark::standin
