#include <gmock/gmock.h>

#include "stage/widgets/Layout.h"
#include "support/standin/Parts.h"
#include "support/standin/StandInPlayer.h"
#include "support/standin/games/SkullGame.h"

namespace vaultlark::standin {
namespace {

constexpr char kGame[] = "s03_p07_game";

class SkullGameTest : public testing::Test {
protected:
    SkullGameTest() { player.enter().openGame(kGame); }

    std::string after(std::initializer_list<std::size_t> slots) {
        for (const std::size_t slot : slots) tapSkullSlot(player, slot);
        return player.room().getTempPWD();
    }

    // Slot 5 only takes the tap. The skull itself goes to the first empty slot, so laying the last
    // one on "099190" gives "019190".
    std::string lay(int skull) {
        holdItem(player, kSkulls[skull]);
        return after({5});
    }

    StandInPlayer player{"Halloween"};
};

TEST_F(SkullGameTest, MovesLastForTheVisitAndLaidSkullsForGood) {
    EXPECT_EQ(lay(1), "019999");
    EXPECT_EQ(lay(0), "010999");
    EXPECT_EQ(after({4, 1}), "010999");
    EXPECT_EQ(player.node<Layout>("skull1").backgroundPicture().region,
              pictures().frame("img/items/xyx_skull1_1.png").region);
    // Beside the slots, a tap neither moves the skull nor lets go of it.
    EXPECT_EQ(after({6}), "010999");
    EXPECT_EQ(after({4}), "090919");
    EXPECT_FALSE(player.node<Layout>("skull1").backgroundPicture());

    after({0});
    player.returnToBoard().openGame(kGame);
    // The skull in slot 0 is still selected after the trip to the board, so a tap on the occupied
    // slot 4 swaps the two: "090919" becomes "190909".
    EXPECT_EQ(after({4}), "190909");
    player.quitAndContinue();
    player.openGame(kGame);
    EXPECT_EQ(after({}), "010999");
}

TEST_F(SkullGameTest, LayingASkullKeepsTheSelection) {
    lay(0);
    lay(1);
    after({2});
    // With slot 2 selected, the tap that lays a skull moves nothing.
    EXPECT_EQ(lay(2), "001199");
    EXPECT_EQ(after({4}), "009119");
}

TEST_F(SkullGameTest, LayingTheLastSkullCanWin) {
    lay(0);
    lay(1);
    EXPECT_EQ(after({1, 5, 2, 3}), "099190");
    EXPECT_EQ(player.winsOf(kGame), 0);
    EXPECT_EQ(lay(2), "019190");
    EXPECT_EQ(player.winsOf(kGame), 1);
}

}  // namespace
}  // namespace vaultlark::standin
