// What the light bulb offers once each room that ships is finished: no help any more, only word that all is
// solved, also to a player who read the last step's hint and answer on the way.

#include <gmock/gmock.h>

#include "rooms/common/Dialog.h"
#include "stage/widgets/ImageView.h"
#include "stage/widgets/ScrollView.h"
#include "stage/widgets/Text.h"
#include "support/LobbyRoad.h"
#include "support/Playthrough.h"

namespace vaultlark {
namespace {

using testing::ElementsAre;

constexpr char kAllSolved[] = "Every puzzle here is solved.";

// The words and pictures on the page of that tab.
std::vector<std::string> pageOf(Player& player, std::string_view tab) {
    std::vector<std::string> shown;
    for (const auto& child : player.node<ScrollView>(tab).inner().children()) {
        if (const auto* text = dynamic_cast<const Text*>(child.get())) {
            if (text->text().find_first_not_of(' ') != std::string::npos) shown.push_back(text->text());
        } else if (dynamic_cast<const ImageView*>(child.get())) {
            shown.emplace_back("a picture");
        }
    }
    return shown;
}

// Opens the bulb and reads both tabs, then closes it.
std::pair<std::vector<std::string>, std::vector<std::string>> readBulb(Player& player) {
    player.closePreview().tap("btn_hint");
    auto hint = pageOf(player, "scroll_hint");
    player.tap("btn_answer");
    auto answer = pageOf(player, "scroll_answer");
    player.tap("btn_hint").tap("btn_close");
    return {hint, answer};
}

// Plays the walkthrough, reading the bulb before the last step as a player stuck there does.
void playReadingTheLastStep(Player& player, const std::string& room) {
    player.open(room).start().skipOpening();
    const auto steps = Walkthrough::of(room).steps;
    for (const auto& step : steps) {
        if (&step == &steps.back()) {
            const auto [hint, answer] = readBulb(player);
            if (hint.empty() || answer.empty()) throw PlayError("The last step offers no hint or no answer");
        }
        playStep(player, step);
    }
    tapThroughEnding(player);
}

class FinishedRoom : public testing::TestWithParam<std::string> {};

TEST_P(FinishedRoom, OffersNoHintOrAnswerOnItsEndScene) {
    Player player(std::make_shared<LobbyRoad>());
    ASSERT_NO_THROW(playReadingTheLastStep(player, GetParam()));
    ASSERT_EQ(player.currentScene(), kEndScene);
    const auto [hint, answer] = readBulb(player);
    EXPECT_THAT(hint, ElementsAre(kAllSolved));
    EXPECT_THAT(answer, ElementsAre(kAllSolved));
}

INSTANTIATE_TEST_SUITE_P(All, FinishedRoom, testing::ValuesIn(shippedRooms()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace vaultlark
