/*
 * Follows two effects that lie over a room, an old film and rain, through scene changes and
 * pop-ups. The film depends on the scene, while the rain is stopped by certain pop-ups and brought
 * back by other events. The last test damages the file of each effect and expects one log entry
 * and a room that still plays.
 */
#include <gmock/gmock.h>

#include "support/LogCapture.h"
#include "support/standin/StandInPlayer.h"

namespace vaultlark::standin {
namespace {

constexpr char kFilm[] = "secret_base_oldfilter";
constexpr char kRain[] = "Rain2024_rain_particle";
constexpr char kLock[] = "s00_p01_lock";

TEST(Overlays, TheOldFilmRunsOnOverFourScenesAndLetsTouchesThrough) {
    StandInPlayer player("Secret2024");
    EXPECT_FALSE(player.enter().sees(kFilm));
    EXPECT_TRUE(player.openGame("s01").sees(kFilm));
    EXPECT_TRUE(player.quitAndContinue().sees(kFilm));
    const Node* film = &player.node(kFilm);
    EXPECT_EQ(player.room().children().back().get(), film);
    EXPECT_EQ(film->worldBounds(), player.room().worldBounds());

    const Vec2 scratch = player.node("scratch").position();
    // The film covers the whole room, so this tap reaches the button only because the film takes
    // no touches.
    EXPECT_FALSE(player.tap("back").wait(1).sees(kFilm));
    EXPECT_NE(player.node("scratch").position(), scratch);

    LogCapture missingScenes;
    // The scene s01_p02 has no film, although its name begins like that of s01, which has one.
    for (const auto& [scene, isFilmed] :
         {std::pair{"s02", true}, {"s05", false}, {"s03", true}, {"s01_p02", false}, {"s04", true}}) {
        player.room().changeScene(scene);
        EXPECT_EQ(player.sees(kFilm), isFilmed) << scene;
    }
    // It is the same node throughout: the film is hidden and shown again, not rebuilt.
    EXPECT_EQ(&player.node(kFilm), film);
}

TEST(Overlays, TheRainStopsForLocksUntilAScriptClosesThemOrTheSceneChanges) {
    StandInPlayer player("Rain2024");
    for (const char* name : {"s00_p02_2_1", "s00_p02_2_10", "s00_p02_2_1_globe", "xs00_p02_2_1"})
        player.files().popup(name, {});
    EXPECT_TRUE(player.enter().sees(kRain));
    EXPECT_EQ(player.node(kRain).position(), (Vec2{375, 1334}));
    EXPECT_FALSE(player.openGame(kLock).sees(kRain));
    EXPECT_TRUE(player.tap("unlock").sees(kRain));

    EXPECT_TRUE(player.tap("take_s02_p02_1_envelope_i.png").sees(kRain));
    player.returnToBoard().openGame(kLock);
    // Closed this way, the lock leaves the rain off, unlike after the unlock tap above; the scene
    // change brings it back.
    EXPECT_FALSE(player.closePopup().sees(kRain));
    player.room().changeScene("s00");
    EXPECT_TRUE(player.step().sees(kRain));
    // That pop-up's name counts only whole.
    for (const char* name : {"s00_p02_2_10", "s00_p02_2_1_globe", "xs00_p02_2_1"}) {
        player.room().popNode(name);
        EXPECT_TRUE(player.step().sees(kRain)) << name;
    }
    player.room().popNode("s00_p02_2_1");
    EXPECT_FALSE(player.sees(kRain));
}

TEST(Overlays, AMissingFileIsLoggedOnceAndTheRoomGoesOn) {
    for (const auto& [room, file] :
         {std::pair{"Secret2024", "action_oldfilter.csb"}, {"Rain2024", "particle/rain.plist"}}) {
        LogCapture log;
        StandInPlayer player(room);
        player.files().file(file, "damaged");
        player.enter().room().changeScene("s00");
        player.step().tap("step_1");
        // The scene change, the step and the tap give the effect more chances to complain, and a
        // repeated message would break this exact list.
        EXPECT_THAT(log.faults(), testing::ElementsAre(testing::HasSubstr(file)));
    }
}

}  // namespace
}  // namespace vaultlark::standin
