/*
 * Tests a fight in which six attacks by four heroes must come in the right order. Each hero adds a
 * digit to the room's input, the boss strikes back, and after the sixth digit a result is shown: a
 * loss starts the fight over, a win leads to the room's last scene. The log is watched for faults,
 * both where none may occur and where one is expected.
 */
#include "support/standin/games/BossFight.h"

#include <gmock/gmock.h>

#include "foundation/JsonValue.h"
#include "stage/widgets/Layout.h"
#include "support/LogCapture.h"
#include "support/standin/StandInPlayer.h"

namespace vaultlark::standin {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr char kGame[] = "s06_p01_game";
constexpr char kEndNode[] = "s06_p01_over";

// A hero's digit is its place here.
std::string digitsOf(std::initializer_list<std::string_view> heroes) {
    constexpr std::string_view kHeroes[] = {"warrior", "wizard", "angle", "thief"};
    std::string digits;
    for (const std::string_view hero : heroes)
        digits += static_cast<char>('0' + (std::ranges::find(kHeroes, hero) - std::begin(kHeroes)));
    return digits;
}
// Comes to "032120". The tests write it out in digits as well, and their wrong run "032121"
// differs only in the last attack.
const std::string kBeatingOrder = digitsOf({"warrior", "thief", "angle", "wizard", "angle", "warrior"});

class BossFightTest : public testing::Test {
protected:
    void fight(std::string_view heroes) {
        attackWith(player, heroes);
        player.settle();
    }

    // Declared before the player, so it is already capturing while the player is built and still
    // there when it is destroyed.
    LogCapture log;
    StandInPlayer player{"Dungeon2023"};
};

TEST_F(BossFightTest, SixWrongAttacksStartItOverAndTheRightOnesSpendTheLastHintAndEndTheRoom) {
    attackWith(player.enter().openGame(kGame), "032121");
    EXPECT_EQ(player.wait(0.5).textOf("result"), "The boss wins. Try again!");
    player.tap("btn_close", Then::Hurry);
    EXPECT_TRUE(player.sees("s06_p01_boss"));
    EXPECT_FALSE(player.settle().sees("result"));
    // The count shows that the closed result has left no node behind.
    EXPECT_EQ(player.room().getRoomNode()->children().size(), 2);
    // A lost fight must not use up the hint; only the win further down removes it, together with
    // its answer.
    EXPECT_THAT(player.room().getHintOrder()->str(), HasSubstr("hint_39"));

    attackWith(player, kBeatingOrder);
    EXPECT_EQ(player.wait(0.5).textOf("result"), "The boss is beaten!");
    EXPECT_EQ(player.tap("btn_close").currentScene(), kEndNode);
    EXPECT_FALSE(player.room().getAnimating());
    EXPECT_THAT(player.room().getHintOrder()->str(), Not(HasSubstr("hint_39")));
    EXPECT_THAT(player.room().getAnswerOrder()->str(), Not(HasSubstr("answer_39")));
    EXPECT_THAT(log.faults(), testing::IsEmpty());
}

TEST_F(BossFightTest, TapsAreDroppedUntilTheBossHasStruckBackAndReopeningForgetsTheAttacks) {
    attackWith(player.enter().openGame(kGame), "0");
    // Three taps within 0.75 seconds of the first attack all fall before the boss's answer is
    // over, so the input remains "0".
    for (int i = 0; i < 3; ++i) player.wait(0.25).tap("s06_p01_thief_tap", Then::Hurry);
    EXPECT_EQ(player.settle().room().getTempPWD(), "0");

    attackWith(player, "32");
    // The input stands at "032" here. If it were kept, the next three attacks would complete a
    // wrong run of six, and the full order would not win.
    player.returnToBoard().openGame(kGame);
    fight("032120");
    EXPECT_EQ(player.currentScene(), kEndNode);
}

// With both result scenes and the end scene unreadable, a loss must still allow another fight, and
// a win must log the fault and leave the room usable, with no animation flag stuck.
TEST_F(BossFightTest, MissingFilesNeverTrapThePlayer) {
    for (const char* file :
         {"s06_p01_boss_WinRetry.csb", "s06_p01_boss_LoseGoOver.csb", "s06_p01_over.csb"}) {
        player.files().file(file, "damaged");
    }
    player.enter().openGame(kGame);
    fight("111111");
    fight("032120");
    EXPECT_THAT(log.faults(), testing::Contains(HasSubstr(kEndNode)));
    EXPECT_EQ(player.closePopup().top().name(), "s00");
    EXPECT_FALSE(player.room().getAnimating());
}

}  // namespace
}  // namespace vaultlark::standin
