/*
 * Fires the cannon with the shell in hand and follows the launch, the show and the script that
 * counts the win. The room is locked only during the launch, about a second, while the win comes
 * about five seconds after that.
 */
#include <gmock/gmock.h>

#include "stage/render/Particles.h"
#include "support/standin/Parts.h"
#include "support/standin/StandInPlayer.h"
#include "support/standin/games/FireworkCannon.h"

namespace vaultlark::standin {
namespace {

constexpr char kGame[] = "s00_p04";
constexpr char kCannon[] = "use_s06_p03_1_1_shell";

TEST(FireworkCannon, FiresTheShellOnceAndRunsItsScriptFiveSecondsAfterTheLaunch) {
    StandInPlayer player("ShopNight2021");
    player.enter().openGame(kGame).tap(kCannon, Then::Hurry);
    EXPECT_FALSE(player.room().getAnimating());

    holdItem(player, kFireworkShell);
    EXPECT_TRUE(player.tap(kCannon, Then::Hurry).wait(0.9).room().getAnimating());
    EXPECT_FALSE(player.node<Particles>("p_s00_fireworkFirst").isEmitting());
    EXPECT_TRUE(player.wait(0.2).node<Particles>("p_s00_fireworkFirst").isEmitting());
    // The shell has been used, so a second tap starts nothing.
    EXPECT_FALSE(player.tap(kCannon, Then::Hurry).room().getAnimating());
    // This makes 5.8 seconds since the tap, and the next wait 6.2.
    player.wait(4.7);
    EXPECT_EQ(player.winsOf(kGame), 0);
    player.wait(0.4);
    EXPECT_EQ(player.winsOf(kGame), 1);
}

TEST(FireworkCannon, ClosingDuringTheLaunchOrTheShowCallsItOff) {
    StandInPlayer player("ShopNight2021");
    player.enter();
    // The first pass closes during the launch, the second during the show. Ten seconds are more
    // than the win would have needed.
    for (const double seconds : {0.5, 3.0}) {
        holdItem(player.openGame(kGame), kFireworkShell);
        player.tap(kCannon, Then::Hurry).wait(seconds).closePopup(Then::Hurry).wait(10);
        EXPECT_FALSE(player.room().getAnimating());
        EXPECT_EQ(player.winsOf(kGame), 0);
    }
}

}  // namespace

}  // namespace vaultlark::standin
