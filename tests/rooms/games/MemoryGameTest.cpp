/*
 * Plays a three-stage memory game against the clock: a stage lights buttons, then takes taps in
 * the same order. The fixture opens the game, so the lights are already running when a test body
 * starts, and the timed tests count from there. A lit button is recognised by being disabled. Taps
 * are sent without waiting for what they set off, which leaves the timing to the tests.
 */
#include <gmock/gmock.h>

#include <cmath>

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
    // Button 0 lights at 1.8 seconds, 8 follows at 3.3, and taps are taken from 4.8 on.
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

// The k-th light of a stage comes 1.8 + 1.5 k seconds after the stage starts, and the player taps what lit.
TEST_F(MemoryGameTest, EachStageLightsItsButtonsInTurnAndAPassedOneTurnsThemHalfAway) {
    for (const std::string_view lights : {"08", "1358", "2348"}) {
        double clock = 0;
        for (std::size_t k = 0; k < lights.size(); ++k) {
            // The clock holds how far the stage has run, so the waits bracket a light by a tenth
            // of a second: for k = 1, from 3.2 to 3.4.
            const double lit = 1.8 + 1.5 * static_cast<double>(k);
            EXPECT_TRUE(player.wait(lit - 0.1 - clock).node<Button>(memoryButton(lights[k])).isEnabled())
                << lights << " " << k;
            EXPECT_FALSE(player.wait(0.2).node<Button>(memoryButton(lights[k])).isEnabled())
                << lights << " " << k;
            clock = lit + 0.1;
        }
        player.wait(1.8 + 1.5 * static_cast<double>(lights.size()) - clock + 0.1);
        const float turned = button('0').rotation();
        tap(lights);
        if (lights == "2348") break;
        player.wait(0.5);
        // Whole extra turns drop out of the comparison, so only the half turn counts.
        EXPECT_FLOAT_EQ(std::fmod(button('0').rotation() - turned, 360.0F), 180) << lights;
        // The next stage starts a second after the last tap.
        player.wait(0.5);
    }
    EXPECT_EQ(player.winsOf(kGame), 1);
}

TEST_F(MemoryGameTest, WrongTapsReplayTheStageOnceWithEveryButtonInSight) {
    watchLights(player);
    // The 8 is out of order, yet it still stands a second later: the input is judged once it is as
    // long as the sequence.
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
        // Closing right after the last tap must not lose the stage that was just passed.
        tap(sequence).closePopup(Then::Hurry).wait(2);
        player.openGame(kGame);
    }
    ASSERT_EQ(watchLights(player), "2348");
    // The extra 0 comes after the win and, like the replay on reopening, adds no second one.
    tap("23480").settle().closePopup();
    player.openGame(kGame).settle();
    tap("2348");
    EXPECT_EQ(player.winsOf(kGame), 1);

    player.quitAndContinue();
    EXPECT_EQ(watchLights(player.openGame(kGame)), "08");
}

TEST_F(MemoryGameTest, IsSkippedWhenItsPanelHasTooFewButtonsOrSomethingElse) {
    // Buttons count from 0, so a panel with one button lacks button 1.
    for (const auto& [child, missing] :
         {std::pair{sketch::button("only"), "button 1"}, {sketch::image("frame"), "frame"}}) {
        const LogCapture log;
        player.files().popup(kGame, {panel("game_panel", {child})});
        // The fixture has already opened the normal pop-up, so the room is entered again before
        // the replacement is opened.
        player.quitAndContinue();
        player.openGame(kGame);
        EXPECT_THAT(log.faults(), testing::ElementsAre(testing::HasSubstr(missing)));
    }
}

}  // namespace

}  // namespace vaultlark::standin
