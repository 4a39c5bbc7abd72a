/*
 * Tests the fish game on its board alone and then through the popup. A tap on a fish selects the
 * shoal it belongs to, and a tap on a fish beside that shoal spends a click to make the shoal
 * grow. The eight clicks show as dots; when the last is spent, the board is either won or set back
 * to its start.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "rooms/games/FishBoard.h"
#include "stage/widgets/ImageView.h"
#include "stage/widgets/Layout.h"
#include "support/standin/StandInPlayer.h"
#include "support/standin/games/FishGame.h"

namespace vaultlark::standin {
namespace {

using testing::ElementsAre;

constexpr char kGame[] = "s06_p03_game";

// Goes through the fish in order, so the indices come out ascending, as the ElementsAre checks
// need.
std::vector<std::size_t> shoalOf(const FishBoard& board) {
    std::vector<std::size_t> shoal;
    for (std::size_t i = 0; i < board.fish().size(); ++i) {
        if (board.fish()[i].selected) shoal.push_back(i);
    }
    return shoal;
}

TEST(FishBoard, OnlyATapBesideTheShoalCostsAClick) {
    FishBoard board;
    ASSERT_EQ(board.fish().size(), 37U);
    board.tap(4);
    EXPECT_THAT(shoalOf(board), ElementsAre(4, 10, 17));
    // Two rows above fish 17, which is no neighbour.
    board.tap(29);
    EXPECT_THAT(shoalOf(board), ElementsAre(29));
    // A tap inside the selected shoal drops the selection, again without a click.
    board.tap(29);
    EXPECT_THAT(shoalOf(board), ElementsAre());
    EXPECT_EQ(board.clicksLeft(), 8);

    // Selects the shoal of 4, spends a click on its neighbour 18 and selects the result for free.
    // The shoal has grown from 4, 10 and 17 to seven fish.
    for (const std::size_t fish : {4, 18, 4}) board.tap(fish);
    EXPECT_EQ(board.clicksLeft(), 7);
    EXPECT_THAT(shoalOf(board), ElementsAre(4, 9, 10, 15, 17, 18, 24));
}

class FishGameTest : public testing::Test {
protected:
    FishGameTest() { player.enter().openGame(kGame); }

    // Tells full dots from empty ones by their picture, so the result is the number of clicks
    // left.
    std::ptrdiff_t fullDots() const {
        const Rect full = pictures().frame("img/game_fish_dot_1.png").region;
        return std::ranges::count_if(player.node("life_panel").children(), [&](Node* dot) {
            return static_cast<ImageView*>(dot)->picture().region == full;
        });
    }

    bool firstFishShows(std::string_view frame) const {
        const auto& fish = static_cast<Layout&>(*player.node("game_panel").children()[0]);
        return fish.backgroundPicture().region == pictures().frame(frame).region;
    }

    // Grows the shoal of fish 0, which takes all eight clicks.
    void spendSevenClicks() {
        // Fish 0 is tapped before each neighbour to select its shoal. Only the neighbour costs a
        // click, so seven pairs leave one of eight.
        for (const std::size_t neighbour : {4, 24, 30, 35, 32, 25, 36}) tapFish(player, {0, neighbour});
        EXPECT_EQ(fullDots(), 1);
    }

    StandInPlayer player{"Hanabi"};
};

TEST_F(FishGameTest, TheLastClickEitherWinsOrStartsTheBoardOver) {
    spendSevenClicks();
    // Selects another shoal and spends the last click there, which doesn't win, so the dots and
    // the first fish's picture return to the start.
    tapFish(player, {33, 34});
    EXPECT_EQ(fullDots(), 8);
    EXPECT_TRUE(firstFishShows("img/game_fish_0_1.png"));
    EXPECT_EQ(player.winsOf(kGame), 0);

    spendSevenClicks();
    // Selecting is free, so the last click is still there for fish 33, which completes the win.
    tapFish(player, {0});
    EXPECT_TRUE(firstFishShows("img/game_fish_4_0.png"));
    tapFish(player, {33});
    EXPECT_EQ(player.winsOf(kGame), 1);
    EXPECT_EQ(fullDots(), 0);

    // After a win the board keeps its end state with no dots until this button starts it over.
    player.tap("reset_btn");
    EXPECT_EQ(fullDots(), 8);
    EXPECT_TRUE(firstFishShows("img/game_fish_0_1.png"));
}

}  // namespace
}  // namespace vaultlark::standin
