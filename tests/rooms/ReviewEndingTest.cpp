/*
 * Plays the endings of four rooms and checks when the review and more-game buttons, the door and
 * the closing dialog come and go. Each test enters a room, jumps straight to a scene near its end
 * and then drives time and taps through the player. Dialogs are read line by line with one helper,
 * which checks number and colour before it taps.
 */
#include <gmock/gmock.h>

#include "engine/LocalStringsManager.h"
#include "stage/widgets/Text.h"
#include "support/LogCapture.h"
#include "support/standin/StandInPlayer.h"

namespace vaultlark::standin {
namespace {

constexpr Color kYellow{255, 255, 0, 255};

// Checks each line, given by its number and whether it is yellow, and taps it away.
void read(Player& player, const std::string& text, std::initializer_list<std::pair<int, bool>> lines) {
    for (const auto& [number, isYellow] : lines) {
        EXPECT_EQ(player.textOf(text), infoText(number));
        EXPECT_EQ(player.node<Text>(text).textColor(), isYellow ? kYellow : kWhite) << number;
        player.tap(text + "_panel", Then::Hurry);
    }
}

TEST(ReviewEnding, ShowsItsButtonsAfterASecondUnlessTheSceneIsLeft) {
    LogCapture log;
    StandInPlayer player("Hanabi");
    player.enter().room().changeScene("s21");
    // The second change comes 0.6 seconds in and must restart the countdown. After 0.9 more
    // seconds the first one would long be over, yet nothing shows; 0.2 later, at 1.1 seconds, the
    // buttons can be tapped.
    player.wait(0.6).room().changeScene("s21");
    EXPECT_FALSE(player.wait(0.9).sees("btn_review"));

    log.clear();
    player.wait(0.2).tap("btn_moregame").tap("btn_review");
    EXPECT_THAT(log.traces(), testing::ElementsAre("XBridge::showMoreGame()", "XBridge::showReview()"));
}

TEST(ReviewEnding, NewYear2019WaitsForItsTimelineAndKeepsItsDialog) {
    StandInPlayer player("NewYear2019");
    player.enter().room().changeScene("s00_p03_over");
    player.step(2).tapOver("s05_dialog_panel");
    read(player, "s05_dialog", {{6, true}});
    EXPECT_FALSE(player.sees("s00_p03_open"));
    read(player, "s05_dialog", {{7, true}, {7, true}});
    EXPECT_TRUE(player.settle().sees("s00_p03_open"));
    EXPECT_TRUE(player.sees("s05_dialog"));
}

TEST(ReviewEnding, Sleepy2019TakesTapsAtOnceAndShowsTheButtonsAfterItsLastLine) {
    StandInPlayer player("Sleepy2019");
    player.enter().room().changeScene("s06");
    read(player.step(), "s06_dialog", {{5, true}, {6, false}, {7, true}, {8, true}});
    EXPECT_FALSE(player.wait(2).sees("btn_review"));
    read(player, "s06_dialog", {{9, false}});
    EXPECT_TRUE(player.sees("btn_review") && player.sees("btn_moregame") && player.sees("s06_after"));
    EXPECT_FALSE(player.sees("s06_dialog"));
}

TEST(ReviewEnding, LoveStoryOpensItsDoorBeforeTheFadeAndOffersTheFunBoard) {
    StandInPlayer player("LoveStory");
    player.enter().room().changeScene("s00_p01_over");
    read(player.settle(), "s05_dialog", {{5, true}, {6, true}});
    // Checked before settling, while the dialog and its arrow are still fading; after it both are
    // gone.
    EXPECT_TRUE(player.sees("s00_p03_open") && player.sees("s05_arrow"));
    player.settle();
    EXPECT_FALSE(player.sees("s05_dialog") || player.sees("s05_arrow"));

    player.tap("to_UI_END").tap("pop_funboard");
    EXPECT_TRUE(player.sees("anim_panel"));
    EXPECT_FALSE(player.sees("fun_board_text"));
}

}  // namespace
}  // namespace vaultlark::standin
