/*
 * Checks the timing game from its arithmetic up to whole plays. A marker sweeps down from 240 to 0
 * and starts again at the top, and stopping it inside the zone wins. The play tests read the
 * marker and the zone from the positions of their nodes.
 */
#include "rooms/games/TimingGame.h"

#include <gmock/gmock.h>

#include "support/standin/StandInPlayer.h"
#include "support/standin/games/TimingGame.h"

namespace vaultlark::standin {
namespace {

constexpr char kGame[] = "s00_p03";

TEST(TimingGame, TheZoneAndTheTrackEndWhereTheyShould) {
    // Both ends of the zone count as hits: with the zone at 100, the marker hits at 100 and at
    // 168, and misses at 99 and at 169.
    for (const auto& [markerY, isHit] :
         {std::pair{99.F, false}, {100.F, true}, {168.F, true}, {169.F, false}}) {
        EXPECT_EQ(isMarkerInZone(markerY, 100), isHit) << markerY;
    }
    // A step takes 3 off. From 3 the marker still reaches 0, but from 2 it would fall below 0, so
    // it returns to 240.
    for (const auto& [from, to] : {std::pair{240.F, 237.F}, {3.F, 0.F}, {2.F, 240.F}, {0.F, 240.F}}) {
        EXPECT_EQ(sweptMarkerY(from), to);
    }
}

TEST(TimingGame, AMissStartsANewTryAndAHitEndsTheGame) {
    StandInPlayer player("Circus");
    player.enter().openGame(kGame);
    const float firstZoneY = player.node("s00_p03_button_red").position().y;
    stopMarker(player, false);
    EXPECT_EQ(player.winsOf(kGame), 0);
    EXPECT_NE(player.node("s00_p03_button_red").position().y, firstZoneY);

    stopMarker(player, true);
    EXPECT_EQ(player.winsOf(kGame), 1);
    EXPECT_FALSE(player.canTap("s00_p03_button"));
    const Vec2 stopped = player.node("s00_p03_button_white").position();
    EXPECT_EQ(player.wait(1).node("s00_p03_button_white").position(), stopped);
}

TEST(TimingGame, AnySceneChangeStopsTheMarkerAtOnceEvenOneThatFails) {
    for (const auto& [scene, loads] : {std::pair{"nowhere", false}, {"s00", true}}) {
        StandInPlayer player("Circus");
        player.enter().openGame(kGame);
        // This reference keeps the marker alive when "s00" replaces its scene, so its position can
        // still be read afterwards.
        const RefPtr<Node> marker(&player.node("s00_p03_button_white"));
        const float stoppedY = marker->position().y;
        EXPECT_EQ(player.room().changeScene(scene) != nullptr, loads);
        player.step();
        EXPECT_EQ(marker->position().y, stoppedY) << scene;
        EXPECT_EQ(player.wait(1).sees("s00_p03_button"), !loads) << scene;
        EXPECT_EQ(marker->position().y, stoppedY) << scene;
    }
}

TEST(TimingGame, DoesNotStartOnceItsPanelHasBeenHiddenForGood) {
    StandInPlayer player("Circus");
    // The hidden state must be stored before the game opens, as the test is about what the opening
    // does with it.
    player.enter().room().storeNodeStatusToFile(kGame, "s00_p03_game_panel", false);
    player.openGame(kGame).wait(1);
    EXPECT_EQ(player.node("s00_p03_button_white").position().y, 240);
}

}  // namespace
}  // namespace vaultlark::standin
