/*
 * Feeds acceleration readings to a jolt sensor directly and to two shaking games through the
 * director. Three counted jolts solve a game. A jolt that arrives while the last one is still
 * being shown is lost, so the tests settle between jolts that are meant to count.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "rooms/games/ShakeDetector.h"
#include "support/standin/StandInPlayer.h"
#include "support/standin/games/ShakeDetector.h"

namespace vaultlark::standin {
namespace {

TEST(JoltSensor, ComparesReadingsInPairs) {
    struct Reading {
        double x;
        std::int64_t second;
        bool isJolt;
    };
    JoltSensor sensor;
    int count = 0;
    // Readings are taken two by two: 0 with 0.3, 1 with -1, 1 with 0.69. A difference of 0.31
    // within one second is enough, 0.3 is not, and two seconds are too long. The final -1 only
    // opens a new pair; compared with 0.69 it would have been a jolt.
    for (const Reading& reading : {Reading{0, 10, false},
                                   {0.3, 10, false},  // too gentle
                                   {1, 10, false},
                                   {-1, 12, false},  // too late
                                   {1, 12, false},
                                   {0.69, 13, true},
                                   {-1, 13, false}}) {
        EXPECT_EQ(sensor.feelsJolt(reading.x, reading.second), reading.isJolt) << count;
        ++count;
    }
}

TEST(ShakeDetector, CountsJoltsAcrossOpeningsButNotWhileBusyOrClosed) {
    for (const auto& [room, game] : {std::pair{"Island2020", "s01_p05"}, {"Wolf2020", "s03_p03_shake"}}) {
        SCOPED_TRACE(room);
        StandInPlayer player(room);
        player.enter().openGame(game);
        jolt();
        player.wait(0.2);
        // Holds if exactly one of the two has moved: the background has turned or the fruit has
        // left x = 375.
        EXPECT_NE(player.node("s01_p05_bg").rotation() != 0, player.node("fruit").position().x != 375);
        // Neither this jolt nor the one after closing counts, so the game reopens with one jolt to
        // its credit.
        jolt();
        player.returnToBoard();
        jolt();

        player.openGame(game);
        // Movement along y alone does not count.
        for (const double y : {1, -1}) director().dispatchAcceleration({.y = y});
        jolt();
        EXPECT_EQ(player.winsOf(game), 0);
        player.settle();
        jolt();
        EXPECT_EQ(player.winsOf(game), 1);
        player.settle();
        jolt();
        EXPECT_EQ(player.winsOf(game), 1);
    }
}

TEST(ShakeDetector, TheIslandWobblesToMinusTenDegreesAndBack) {
    StandInPlayer player("Island2020");
    player.enter().openGame("s01_p05");
    jolt();
    float farthest = 0;
    for (int frame = 0; frame < 20; ++frame) {
        const float rotation = player.step().node("s01_p05_bg").rotation();
        // Keeping the sign of the widest swing makes a wobble to +10 fail.
        if (std::abs(rotation) > std::abs(farthest)) farthest = rotation;
    }
    EXPECT_NEAR(farthest, -10, 0.01);
    EXPECT_EQ(player.node("s01_p05_bg").rotation(), 0);
}

TEST(ShakeDetector, OnlyTheWobblingGameCanBeSolvedAgainWhenReopened) {
    // The last value is the total after three more jolts: the island game wins again, the other
    // keeps its one win.
    for (const auto& [room, game, wins] :
         {std::tuple{"Island2020", "s01_p05", 2}, {"Wolf2020", "s03_p03_shake", 1}}) {
        SCOPED_TRACE(room);
        StandInPlayer player(room);
        player.enter().openGame(game);
        shakeDetector(game).win(player);
        player.returnToBoard().openGame(game);
        for (int i = 0; i < 3; ++i) {
            jolt();
            player.settle();
        }
        EXPECT_EQ(player.winsOf(game), wins);
    }
}

}  // namespace
}  // namespace vaultlark::standin
