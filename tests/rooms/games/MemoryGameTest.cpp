#include <gmock/gmock.h>

#include "stage/widgets/Button.h"
#include "support/LogCapture.h"
#include "support/standin/Parts.h"
#include "support/standin/StandInPlayer.h"
#include "support/standin/games/MemoryGame.h"

namespace vaultlark::standin {
namespace {

constexpr char kGame[] = "s00_p01_4";

class MemoryGameTest : public testing::Test {
protected:
    MemoryGameTest() { player.enter().openGame(kGame); }

    Button& button(char digit) const { return player.node<Button>(memoryButton(digit)); }
    Player& tap(std::string_view digits) {
        for (const char digit : digits) player.tap(memoryButton(digit), Then::Hurry);
        return player;
    }

    StandInPlayer player{"Jinja"};
};

TEST_F(MemoryGameTest, ShowsItsLightsInTimeAndOnlyThenTakesTaps) {
    player.wait(1.6);
    EXPECT_TRUE(button('0').isEnabled());
    player.wait(1.5);
    EXPECT_FALSE(button('0').isEnabled());
    EXPECT_TRUE(button('8').isEnabled());
    player.wait(1.5);
    EXPECT_FALSE(button('8').isEnabled());
    EXPECT_FALSE(player.canTap(memoryButton('4')));
    player.wait(0.3);
    EXPECT_TRUE(player.canTap(memoryButton('4')));
    EXPECT_TRUE(player.canTap(memoryButton('8')));
}

TEST_F(MemoryGameTest, WrongTapsReplayTheStageOnceWithEveryButtonInSight) {
    watchLights(player);
    EXPECT_EQ(tap("8").wait(1).room().getTempPWD(), "8");
    // The second wrong tap lands while the blinking buttons show.
    tap("0").step(3);
    tap("4").wait(0.45);
    EXPECT_EQ(player.room().getTempPWD(), "");
    EXPECT_EQ(watchLights(player), "08");
    for (const char digit : std::string_view("012345678")) EXPECT_TRUE(player.canTap(memoryButton(digit)));
}

TEST_F(MemoryGameTest, KeepsItsStageWhileTheRoomIsOpenAndIsWonOnce) {
    for (const char* sequence : {"08", "1358"}) {
        ASSERT_EQ(watchLights(player), sequence);
        tap(sequence).closePopup(Then::Hurry).wait(2);
        player.openGame(kGame);
    }
    ASSERT_EQ(watchLights(player), "2348");
    tap("23480").settle().closePopup();
    player.openGame(kGame).settle();
    tap("2348");
    EXPECT_EQ(player.winsOf(kGame), 1);

    player.quitAndContinue();
    EXPECT_EQ(watchLights(player.openGame(kGame)), "08");
}

TEST_F(MemoryGameTest, IsSkippedWhenItsPanelHasTooFewButtonsOrSomethingElse) {
    for (const auto& [child, missing] :
         {std::pair{sketch::button("only"), "button 1"}, {sketch::image("frame"), "frame"}}) {
        const LogCapture log;
        player.files().popup(kGame, {panel("game_panel", {child})});
        player.quitAndContinue();
        player.openGame(kGame);
        EXPECT_THAT(log.faults(), testing::ElementsAre(testing::HasSubstr(missing)));
    }
}

}  // namespace

}  // namespace vaultlark::standin
