/*
 * Checks the geometry of a chart whose corners are set by digits, then plays the lock that uses
 * it.
 */
#include "support/standin/games/RadarLock.h"

#include <gmock/gmock.h>

#include "rooms/games/RadarLock.h"
#include "support/standin/StandInPlayer.h"

namespace vaultlark::standin {
namespace {

constexpr char kGame[] = "s01_p04_lock";

// The chart that opens the lock has these radii, and a digit reaches 70 further than the one below it.
std::string digitsOfRadii(std::initializer_list<int> radii) {
    std::string digits;
    // Integer division turns 210 into 3, and the five radii into "34142".
    for (const int radius : radii) digits += static_cast<char>('0' + radius / 70);
    return digits;
}
const std::string kOpeningDigits = digitsOfRadii({210, 280, 70, 280, 140});

TEST(RadarLock, AxesGoClockwiseFromTheTopAndAZeroStillShows) {
    // The five axes lie 72 degrees apart: digit 4 on axis 1 has radius 280, hence x = 280 sin 72 =
    // 266.30 and y = 280 cos 72 = 86.52.
    const std::vector<Vec2> expected{
        {0, 210}, {266.30F, 86.52F}, {41.14F, -56.63F}, {-164.58F, -226.52F}, {-133.15F, 43.26F}};
    const std::vector<Vec2> corners = radarCorners(kOpeningDigits);
    ASSERT_EQ(corners.size(), expected.size());
    for (std::size_t i = 0; i < corners.size(); ++i)
        EXPECT_LT((corners[i] - expected[i]).length(), 0.02) << i;
    EXPECT_THAT(radarCorners("0"), testing::ElementsAre(Vec2{0, 10}));
}

TEST(RadarLock, DigitsLastForTheVisitAndOnlyATouchOpensIt) {
    StandInPlayer player("Wangba2022");
    // A digit wraps to 0 after 4, so seven taps leave 2.
    player.enter().openGame(kGame).tapTimes("axis_1", 7);
    EXPECT_EQ(player.returnToBoard().openGame(kGame).room().getTempPWD(), "02000");

    setRadar(player, kOpeningDigits);
    EXPECT_EQ(player.returnToBoard().openGame(kGame).winsOf(kGame), 1);
    // Five taps bring the digit back to where it was, and this counts as a new win, while
    // reopening with the same digits did not.
    player.tapTimes("axis_4", 5);
    EXPECT_EQ(player.winsOf(kGame), 2);

    player.quitAndContinue();
    EXPECT_EQ(player.openGame(kGame).room().getTempPWD(), "00000");
}

}  // namespace
}  // namespace vaultlark::standin
