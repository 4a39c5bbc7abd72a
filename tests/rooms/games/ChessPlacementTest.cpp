/*
 * Drives the chess game by tapping cells: one tap chooses a chessman, a second tap on a free cell
 * moves it there. A chosen chessman shows as a disabled button, which is how the tests read the
 * selection. Cells are 100 units apart, so cell {4, 1} lies at (400, 100) in the panel.
 */
#include <gmock/gmock.h>

#include "stage/widgets/Widget.h"
#include "support/standin/StandInPlayer.h"
#include "support/standin/games/ChessPlacement.h"

namespace vaultlark::standin {
namespace {

constexpr char kGame[] = "s05_p04_game";

class ChessPlacementTest : public testing::Test {
protected:
    ChessPlacementTest() { player.enter().openGame(kGame); }
    Widget& chessman(int number) const {
        return player.node<Widget>("s05_p04_game_btn_" + std::to_string(number));
    }

    StandInPlayer player{"Castle"};
};

TEST_F(ChessPlacementTest, MovesTheChessmanChosenLastAndTakesNoTapMeanwhile) {
    // The tap on an empty cell chooses nothing, and a second tap on {3, 3} doesn't drop the choice
    // of chessman 1.
    for (const Vec2 cell : {Vec2{0, 0}, {4, 1}, {3, 3}, {3, 3}}) tapChessCell(player, cell);
    EXPECT_TRUE(chessman(0).isEnabled());
    EXPECT_FALSE(chessman(1).isEnabled());

    // Hurry leaves the move running, so the next two taps arrive during it. Had they counted,
    // chessman 0 would have gone from {4, 1} to {0, 0}.
    player.tapAt("game_panel", {200, 0}, Then::Hurry);
    tapChessCell(player, {4, 1});
    tapChessCell(player, {0, 0});
    EXPECT_EQ(chessman(1).position(), (Vec2{200, 0}));
    EXPECT_TRUE(chessman(1).isEnabled());
    EXPECT_EQ(chessman(0).position(), (Vec2{400, 100}));
}

TEST_F(ChessPlacementTest, OnlyEachChessmanOnItsOwnTargetWins) {
    const auto move = [this](Vec2 from, Vec2 to) {
        tapChessCell(player, from);
        tapChessCell(player, to);
    };
    // A free cell that holds one chessman while two others swap, since a swap needs three moves.
    constexpr Vec2 kAside{0, 0};
    // The third and the sixth start on each other's targets.
    move({3, 0}, kAside);
    move({1, 4}, {3, 0});
    move(kAside, {1, 4});
    move({2, 1}, {3, 4});
    move({0, 2}, {3, 2});
    // The first two change targets.
    move({4, 1}, {1, 0});
    // Now every target is taken, but two of them by the wrong chessman, so a full set of targets
    // alone must not win.
    move({3, 3}, {1, 2});
    EXPECT_EQ(player.winsOf(kGame), 0);

    move({1, 0}, kAside);
    move({1, 2}, {1, 0});
    EXPECT_EQ(player.winsOf(kGame), 0);
    move(kAside, {1, 2});
    EXPECT_EQ(player.winsOf(kGame), 1);
}

TEST_F(ChessPlacementTest, ClosingInMidMoveLeavesNeitherLockNorSelection) {
    tapChessCell(player, {4, 1});
    tapChessCell(player, {0, 0}, Then::Hurry);
    EXPECT_TRUE(player.room().getAnimating());
    player.closePopup(Then::Hurry);
    player.openGame(kGame);
    // No chessman stands on {4, 4}. A selection left over from before the closing would make this
    // tap start a move and lock the room.
    tapChessCell(player, {4, 4}, Then::Hurry);
    EXPECT_FALSE(player.room().getAnimating());
    chessPlacement().win(player);
    EXPECT_EQ(player.winsOf(kGame), 1);
}

}  // namespace
}  // namespace vaultlark::standin
