// The shipped rooms' clues, read as a player reads them and played on the locks that they open.

#include <gmock/gmock.h>

#include "foundation/JsonValue.h"
#include "support/LobbyRoad.h"
#include "support/Playthrough.h"

namespace vaultlark {
namespace {

using testing::ElementsAre;
using testing::FloatEq;

class Clue : public testing::Test {
protected:
    // Plays the room's walkthrough up to the step, and walks to the step's scene.
    void playUpTo(const std::string& room, const std::string& stepId) {
        player.open(room).start().skipOpening();
        for (const auto& step : Walkthrough::of(room).steps) {
            if (step.id == stepId) return perform(player, step.commands.front());
            playStep(player, step);
        }
        FAIL() << room << " has no step " << stepId;
    }

    bool isOffered(const std::string& stepId) const {
        return player.room().getHintOrder()->firstObject()->as_string() == "hint_" + stepId;
    }

    Player player{std::make_shared<LobbyRoad>()};
};

// The angles of the pictures of a clock's hands that lie in its window, the short hand's first.
std::vector<float> handsInView(const Player& player, std::string_view window) {
    const Rect view = player.node(window).worldBounds();
    std::vector<float> angles;
    std::function<void(const Node&)> look = [&](const Node& node) {
        if (node.children().empty() && view.contains(node.worldBounds().center())) {
            angles.push_back(node.rotation());
        }
        for (const auto& child : node.children()) look(*child);
    };
    look(player.node(window));
    return angles;
}

// The balloon shows a quarter to four, and a clock is set so by its hours to 3 and its minutes to 45.
TEST_F(Clue, TheBalloonsQuarterToFourOpensTheClock) {
    playUpTo("Nimbrel2023", "11");
    player.tap("to_s01_p01").tapTimes("s01_p01_b0", 3).tapTimes("s01_p01_b1", 8);
    ASSERT_TRUE(isOffered("11"));
    player.tap("s01_p01_b1");
    EXPECT_FALSE(isOffered("11"));
    EXPECT_TRUE(player.sees("s01_p01_crank"));
}

// As on any clock, the short hand goes on with the minutes, so that a clock at a quarter to four looks like
// the one on the balloon.
TEST_F(Clue, TheClocksShortHandGoesOnWithTheMinutes) {
    playUpTo("Nimbrel2023", "11");
    player.tap("to_s01_p01").tapTimes("s01_p01_b0", 3).tapTimes("s01_p01_b1", 8);
    EXPECT_THAT(handsInView(player, "s01_p01_hands"), ElementsAre(FloatEq(90 + 20), FloatEq(240)))
        << "at twenty to four, the short hand stands two thirds of the way from 3 to 4";
    player.tapTimes("s01_p01_b0", 9);
    EXPECT_THAT(handsInView(player, "s01_p01_hands"), ElementsAre(FloatEq(20), FloatEq(240)));
    player.tapTimes("s01_p01_b1", 4);
    EXPECT_THAT(handsInView(player, "s01_p01_hands"), ElementsAre(FloatEq(0), FloatEq(0)))
        << "at twelve, the hands are together";
}

}  // namespace
}  // namespace vaultlark
