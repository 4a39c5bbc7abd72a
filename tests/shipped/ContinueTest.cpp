// A room that is quit and continued shows each of its scenes as it was.

#include <gmock/gmock.h>

#include <map>

#include "stage/widgets/Layout.h"
#include "support/LobbyRoad.h"
#include "support/Playthrough.h"

namespace vaultlark {
namespace {

using testing::IsEmpty;

// Whether each named node of the scene under the pop-ups shows.
std::map<std::string, bool> sceneOnShow(const Player& player) {
    std::map<std::string, bool> shown;
    const std::function<void(const Node&)> look = [&](const Node& node) {
        if (!node.name().empty()) shown[node.name()] = node.isShowing();
        for (const auto& child : node.children()) look(*child);
    };
    look(*player.room().getRoomNode()->children().front());
    return shown;
}

std::vector<std::string> changes(const std::map<std::string, bool>& before,
                                 const std::map<std::string, bool>& after) {
    std::vector<std::string> changed;
    for (const auto& [name, shows] : before) {
        const auto again = after.find(name);
        if (again == after.end() || again->second != shows)
            changed.push_back(name + (shows ? " is gone" : " shows"));
    }
    return changed;
}

class ContinuedRoom : public testing::TestWithParam<std::string> {};

// Other scenes are made afresh from their files and the saved states in either case, so the scene that
// shows is the one to compare.
TEST_P(ContinuedRoom, ShowsTheSceneAsItWasAfterEveryStep) {
    Player player(std::make_shared<LobbyRoad>());
    player.open(GetParam()).start().skipOpening();
    for (const auto& step : Walkthrough::of(GetParam()).steps) {
        playStep(player, step);
        const std::string scene = player.currentScene();
        const auto before = sceneOnShow(player);
        player.quitAndContinue().skipOpening();
        ASSERT_EQ(player.currentScene(), scene);
        EXPECT_THAT(changes(before, sceneOnShow(player)), IsEmpty())
            << scene << ", continued after step " << step.id;
    }
}

INSTANTIATE_TEST_SUITE_P(All, ContinuedRoom, testing::ValuesIn(shippedRooms()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace vaultlark
