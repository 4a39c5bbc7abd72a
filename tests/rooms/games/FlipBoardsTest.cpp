/*
 * Turns boards over in one game and checks both the recorded pattern and the moment at which it is
 * judged.
 */
#include <gmock/gmock.h>

#include "support/standin/StandInPlayer.h"

namespace vaultlark::standin {
namespace {

TEST(FlipBoards, ABoardChangesFaceInMidTurnAndThePatternCountsAtTheEndOfIt) {
    StandInPlayer player("Lamian");
    player.enter().openGame("s02_p04").tap("s02_p04_board_back_1");
    EXPECT_EQ(player.node("s02_p04_board_back_1").opacity(), 255);
    for (const char* board : {"0", "3", "5", "7"}) player.tap(std::string("s02_p04_board_back_") + board);
    EXPECT_EQ(player.room().getTempPWD(), "11010101");

    // With board 1 turned back, 0, 3, 5 and 7 make the winning pattern, but the win comes between
    // 0.3 and 0.5 seconds after the tap.
    player.tap("s02_p04_board_back_1", Then::Hurry).wait(0.3);
    EXPECT_EQ(player.node("s02_p04_board_back_1").opacity(), 0);
    EXPECT_LT(player.node("s02_p04_board_1").scale().x, 1);
    EXPECT_EQ(player.winsOf("s02_p04"), 0);
    player.wait(0.2);
    EXPECT_EQ(player.winsOf("s02_p04"), 1);
}

}  // namespace
}  // namespace vaultlark::standin
