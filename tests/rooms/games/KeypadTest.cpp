/*
 * Types codes into a remote control and into door locks. The remote judges its input by itself at
 * the third digit, while a door waits for its confirm button.
 */
#include "support/standin/games/Keypad.h"

#include <gmock/gmock.h>

#include "stage/widgets/GlyphText.h"
#include "support/standin/StandInPlayer.h"

namespace vaultlark::standin {
namespace {

constexpr char kRemote[] = "s00_p01_3_remote_lock";
constexpr char kChannel[] = "s00_p01_3_remote_label";

TEST(Keypad, TheRemoteTestsTheThirdDigitAndNoOther) {
    StandInPlayer player("Hongbai");
    EXPECT_EQ(player.enter().openGame(kRemote).textOf(kChannel), "TV");
    EXPECT_EQ(typeOnRemote(player, "04").textOf(kChannel), "04");
    EXPECT_EQ(typeOnRemote(player, "1").textOf(kChannel), "---");

    // Reopening drops the 41, so the 8 stands alone instead of completing 418.
    typeOnRemote(player, "41");
    EXPECT_EQ(typeOnRemote(player.returnToBoard().openGame(kRemote), "8").textOf(kChannel), "8");
    EXPECT_EQ(player.winsOf(kRemote), 0);

    // The 8 left over makes 888 with the first two digits here and fails; 418 then starts afresh
    // and wins.
    EXPECT_EQ(typeOnRemote(player, "88418").textOf(kChannel), "418");
    EXPECT_EQ(typeOnRemote(player, "418").textOf(kChannel), "418418");
    EXPECT_EQ(player.winsOf(kRemote), 1);
}

TEST(Keypad, ADoorWantsItsExactCodeAndSomeDoorsTakeOnlyFiveDigits) {
    constexpr char kDoor[] = "s00_p01_2_lock";
    constexpr char kConfirm[] = "s00_p01_2_confirm";
    for (const auto& [room, entry] :
         {std::pair{"BingMaYong", "7949012"}, {"Xmas2021_1", "79490"}, {"ZhongCanGuan", "79490"}}) {
        SCOPED_TRACE(room);
        StandInPlayer player(room);
        // Rooms with a limit keep just 79490 of these digits, which confirm rejects although it
        // starts with the right 7949.
        typeOnDoor(player.enter().openGame(kDoor), "7949012");
        const auto& display = player.node<GlyphText>("s00_p01_2_label");
        EXPECT_EQ(display.text(), entry);
        EXPECT_EQ(player.tap(kConfirm).room().getTempPWD(), "");
        EXPECT_EQ(display.text(), "0");

        typeOnDoor(player, "7949");
        EXPECT_EQ(player.winsOf(kDoor), 0);
        // The accepted code stays entered, so the second confirm wins again.
        player.tapTimes(kConfirm, 2);
        EXPECT_EQ(player.winsOf(kDoor), 2);
    }
}

}  // namespace
}  // namespace vaultlark::standin
