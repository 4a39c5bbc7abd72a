/*
 * Drags the blocks of a shuffled picture and reads the bottom row back as a string of names. The
 * test goes from the shuffle through a ready solution to drags of its own, and each drag starts
 * from the order the last one left.
 */
#include <gmock/gmock.h>

#include "support/Aim.h"
#include "support/standin/StandInPlayer.h"
#include "support/standin/games/PicturePuzzle.h"

namespace vaultlark::standin {
namespace {

constexpr char kGame[] = "s09_p01_game";

class PicturePuzzleTest : public testing::Test {
protected:
    PicturePuzzleTest() { player.enter().openGame(kGame); }

    // The names of the blocks in the bottom row, such as "00 10 20 ".
    std::string bottomRow() const {
        std::string names;
        for (int column = 0; column < 3; ++column) {
            for (const Node* block : player.node("game_panel").children()) {
                // A block counts only if its middle is within one unit of the slot, so one caught
                // between slots is missing from the string.
                if ((middleOf(*block) - puzzleSlot(column, 0)).length() < 1) names += block->name() + ' ';
            }
        }
        return names;
    }

    StandInPlayer player{"Hanabi"};
};

TEST_F(PicturePuzzleTest, ADragShiftsWhatItPassesAndOnlyTheDropIsChecked) {
    const std::string shuffled = bottomRow();
    player.returnToBoard().openGame(kGame);
    EXPECT_NE(bottomRow(), shuffled);
    picturePuzzle().win(player);
    ASSERT_EQ(bottomRow(), "00 10 20 ");

    player.drag(puzzleSlot(0, 0), puzzleSlot(2, 0));
    EXPECT_EQ(bottomRow(), "10 20 00 ");
    // A drag of 120 to the right is too short to change places.
    player.drag(puzzleSlot(0, 0), puzzleSlot(0, 0) + Vec2{120, 0});
    EXPECT_EQ(bottomRow(), "10 20 00 ");

    // Moving block 00 back over columns 1 and 0 restores the solved row, but the win waits for the
    // finger to lift.
    player.stage().touch(TouchPhase::Began, puzzleSlot(2, 0));
    for (const int column : {1, 0}) player.stage().touch(TouchPhase::Moved, puzzleSlot(column, 0));
    EXPECT_EQ(player.winsOf(kGame), 1);
    player.stage().touch(TouchPhase::Ended, puzzleSlot(0, 0));
    EXPECT_EQ(player.winsOf(kGame), 2);
}

}  // namespace
}  // namespace vaultlark::standin
