#include "support/standin/games/Keypad.h"

#include <gmock/gmock.h>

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

    typeOnRemote(player, "41");
    EXPECT_EQ(typeOnRemote(player.returnToBoard().openGame(kRemote), "8").textOf(kChannel), "8");
    EXPECT_EQ(player.winsOf(kRemote), 0);

    EXPECT_EQ(typeOnRemote(player, "88418").textOf(kChannel), "418");
    EXPECT_EQ(typeOnRemote(player, "418").textOf(kChannel), "418418");
    EXPECT_EQ(player.winsOf(kRemote), 1);
}

}  // namespace
}  // namespace vaultlark::standin
