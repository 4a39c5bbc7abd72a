// The Detective room off its walkthrough: what the room kit's scripts do when the player gets things wrong.

#include <gmock/gmock.h>

#include "support/LobbyRoad.h"
#include "support/Playthrough.h"
#include "support/Wayfinding.h"

namespace vaultlark {
namespace {

using testing::Contains;
using testing::IsEmpty;

constexpr double kTypingSeconds = 2.6;
// The walkthrough's steps up to the one that takes the sheet of music, and up to the one that reads its
// notes.
constexpr std::size_t kStepsUpToTheSheet = 8;
constexpr std::size_t kStepsUpToTheTune = 9;
constexpr std::string_view kTune = "20341";

class Detective : public testing::Test {
protected:
    void playSteps(std::size_t count) {
        player.open("Detect2024").start().skipOpening();
        const auto walkthrough = Walkthrough::of("Detect2024");
        for (std::size_t i = 0; i < count; ++i) playStep(player, walkthrough.steps[i]);
    }

    void playKeys(std::string_view keys) {
        for (const char key : keys) player.tap(std::string("s03_p03_b") + key);
    }

    Player player{std::make_shared<LobbyRoad>()};
};

TEST_F(Detective, RemarksAndRefusalsAreToldOnTheTipsLine) {
    playSteps(0);
    player.tap("s00_officer").wait(kTypingSeconds);
    EXPECT_EQ(player.textOf("tips_text"), "The key has vanished!");

    player.tap("to_s00_p01").tap("s00_p01_key_hooked").wait(kTypingSeconds);
    EXPECT_EQ(player.textOf("tips_text"), "It's too high to reach.");
    EXPECT_THAT(player.bag(), IsEmpty());
}

TEST_F(Detective, APopUpCannotBeClosedHalfWayThroughADeed) {
    playSteps(1);
    player.closePreview().tap("s01_left").tap("to_s00_p01").selectItem("umbrella_i.png");
    player.tap("s00_p01_key_hooked", Then::Hurry).step(3);
    EXPECT_THROW(player.closePopup(), PlayError);
    EXPECT_THAT(player.settle().bag(), Contains("door_key_i.png"));
}

// The piano keeps the sheet, which could then no longer be read, and the bulb would offer to read it for
// good.
TEST_F(Detective, ThePianoPlaysOnlyOnceTheSheetsTinyNotesAreRead) {
    playSteps(kStepsUpToTheSheet);
    walkTo(player, "s03");
    player.tap("to_s03_p03");
    for (const char key : kTune) player.tapOver(std::string("s03_p03_b") + key);
    EXPECT_FALSE(player.sees("s03_p03_heart_key"));
    EXPECT_THAT(player.bag(), Contains("sheet_i.png"));
}

TEST_F(Detective, ATuneBegunInItsMiddleDoesNotSpoilTheNextTry) {
    playSteps(kStepsUpToTheTune);
    walkTo(player, "s03");
    player.tap("to_s03_p03");
    playKeys("34120");
    EXPECT_FALSE(player.sees("s03_p03_heart_key"));
    playKeys(kTune);
    EXPECT_TRUE(player.sees("s03_p03_heart_key"));
}

}  // namespace
}  // namespace vaultlark
