// Every button of every screen lies inside the window, whatever the window's shape: tall, the shape that
// scenes are composed for, or square. The screens are those that a player meets, from the lobby on.

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <map>
#include <set>

#include "rooms/common/Dialog.h"
#include "stage/desktop/Viewport.h"
#include "stage/widgets/Button.h"
#include "stage/widgets/ScrollView.h"
#include "support/Aim.h"
#include "support/LobbyRoad.h"
#include "support/Playthrough.h"
#include "support/TestServer.h"

namespace vaultlark {
namespace {

using testing::Contains;
using testing::EndsWith;
using testing::IsEmpty;

// Tall, the shape that scenes are composed for, and square.
constexpr Size kWindows[] = {{1080, 2400}, {750, 1334}, {1000, 1000}};
// The tallest phones crop nearly ten units off either side of every scene, which the scenes are composed to
// lose: a hotspot may run to the edge of the picture, and a button's picture has its shadow around it.
constexpr float kEdgeAllowance = 10;
constexpr int kMostSwipes = 20;
constexpr float kSwipeLength = 200;
// Into the waiting screen on the way back to the lobby, which lasts three seconds.
constexpr int kLoadingFrames = 20;

// A tap on it does something: a button, or a widget with a panel script or a tap handler.
bool isTouchable(const Widget& widget) {
    return widget.isTouchEnabled() && (dynamic_cast<const Button*>(&widget) || widget.hasTouchListener() ||
                                       !widget.customProperty().empty());
}

// Along one side of the window: inside it, or past both of its edges, as a panel that takes taps anywhere is.
bool fits(float low, float length, float window) {
    const float high = low + length;
    return (low >= -kEdgeAllowance && high <= window + kEdgeAllowance) || (low <= 0 && high >= window);
}

std::string pathOf(const Node& node) {
    std::string path;
    for (const Node* at = &node; at; at = at->parent()) {
        if (!at->name().empty()) path.insert(0, "/" + at->name());
    }
    return path;
}

struct Findings {
    std::vector<std::string> touchable;
    std::vector<std::string> outside;
};

// What a scrolling view holds is left out, as it can be scrolled into the window.
void collectTouchable(const Node& node, Size window, Findings& found) {
    const auto* widget = dynamic_cast<const Widget*>(&node);
    if (!node.isVisible() || (widget && !widget->isEnabled())) return;
    const Rect bounds = node.worldBounds();
    if (widget && isTouchable(*widget) && bounds.size.width > 0 && bounds.size.height > 0) {
        found.touchable.push_back(pathOf(node));
    }
    if (widget && isTouchable(*widget) && bounds.size.width > 0 && bounds.size.height > 0 &&
        !(fits(bounds.origin.x, bounds.size.width, window.width) &&
          fits(bounds.origin.y, bounds.size.height, window.height))) {
        found.outside.push_back(fmt::format(
            "{} from ({:.0f}, {:.0f}) to ({:.0f}, {:.0f})", pathOf(node), bounds.origin.x, bounds.origin.y,
            bounds.origin.x + bounds.size.width, bounds.origin.y + bounds.size.height));
    }
    if (dynamic_cast<const ScrollView*>(&node)) return;
    for (const Node* child : node.children()) collectTouchable(*child, window, found);
}

// Looks at each screen on the way, and keeps every touchable node that lies outside the window, with where it
// was first seen.
class Tour {
public:
    explicit Tour(Size window) : window_(window) {}

    void look(const std::string& where) {
        Findings found;
        if (Scene* scene = director().runningScene())
            collectTouchable(*scene, director().designSize(), found);
        collectTouchable(director().overlay(), director().designSize(), found);
        touchable_.insert(found.touchable.begin(), found.touchable.end());
        for (std::string& node : found.outside) seen_.emplace(std::move(node), where);
    }

    // Every touchable node that was seen.
    const std::set<std::string>& touchable() const { return touchable_; }

    std::vector<std::string> outside() const {
        std::vector<std::string> found;
        for (const auto& [node, where] : seen_) {
            found.push_back(
                fmt::format("{}, in {} in a {}x{} window", node, where, window_.width, window_.height));
        }
        return found;
    }

private:
    Size window_;
    std::map<std::string, std::string> seen_;
    std::set<std::string> touchable_;
};

// Scrolls the lobby's list until the room's cell is in reach.
void tapCell(Player& player, const std::string& room) {
    const Vec2 middle = director().designSize().center();
    for (int swipe = 0; !aimAt(player.node(room)); ++swipe) {
        if (swipe == kMostSwipes) throw PlayError("The lobby's list doesn't scroll to " + room);
        player.drag(middle, middle + Vec2{0, kSwipeLength});
    }
    player.tap(room);
}

// Opens each of the player's aids from the room's top bar, and closes it again.
void lookAtTheAids(Player& player, Tour& tour) {
    player.tap("btn_menu");
    tour.look("the menu");
    player.tap("btn_home");
    tour.look("the question before going home");
    player.tap("btn_home_cancel").tap("btn_reset");
    tour.look("the question before starting over");
    player.tap("btn_reset_cancel").tap("btn_ex_sound");
    tour.look("the sound switches");
    player.tap("btn_back").tap("btn_back").tap("btn_hint");
    tour.look("the hints");
    player.tap("btn_close").tap("btn_note");
    tour.look("the note pad");
    player.tap("btn_close").tap("btn_camera");
    tour.look("the captures");
    player.tap("btn_note_close").tap("btn_help");
    tour.look("the help");
    player.tap("help_panel");
}

// Up to the title scene: through the lobby's question, or by the featured room's own way in.
void openFromTheLobby(Player& player, Tour& tour, const std::string& room) {
    if (nodesNamed(room).empty()) {
        player.open(room).settle();
    } else {
        tapCell(player, room);
        tour.look("the lobby's question");
        player.tap("btn_confirm");
    }
}

void tourTheRoom(Player& player, Tour& tour, const std::string& room) {
    tour.look("the lobby");
    player.tap("btn_menu");
    tour.look("the lobby's menu");
    player.tap("btn_close");
    openFromTheLobby(player, tour, room);
    tour.look("the title scene");
    player.start();
    while (player.sees("newbie_panel")) {
        tour.look("the opening dialog");
        player.tap("newbie_panel");
    }
    if (player.sees("help_panel")) player.tap("help_panel");
    lookAtTheAids(player, tour);

    for (const auto& step : Walkthrough::of(room).steps) {
        for (const auto& command : step.commands) {
            perform(player, command);
            tour.look(command.place);
        }
    }
    player.closePreview();
    while (player.currentScene() != kEndScene) {
        tour.look("the closing dialog");
        player.tap("end_dialog_panel");
    }
    tour.look("the end scene");
    player.tap("btn_next", Then::Hurry).step(kLoadingFrames);
    tour.look("the waiting screen");
    openFromTheLobby(player.settle(), tour, room);
    player.tap("btn_restart");
    tour.look("the title scene's question before starting over");
}

class EveryButton : public testing::TestWithParam<std::string> {};

TEST_P(EveryButton, OfTheRoomAndTheWayToItLiesInTheWindow) {
    for (const Size window : kWindows) {
        Tour tour(window);
        Player player(std::make_shared<LobbyRoad>(), {.screen = visibleSizeFor(window)});
        try {
            tourTheRoom(player, tour, GetParam());
        } catch (const PlayError& error) {
            ADD_FAILURE() << error.what() << " at " << window.width << "x" << window.height;
        }
        EXPECT_THAT(tour.touchable(), Contains(EndsWith("/UI_End_Grouped/buttons/btn_next")));
        EXPECT_THAT(tour.outside(), IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(All, EveryButton, testing::ValuesIn(shippedRooms()),
                         [](const auto& info) { return info.param; });

// The download scene has nothing to tap yet; whatever it gains must be in reach too. A package with the lobby
// and no room, so that every room is downloaded.
class EveryButtonOfADownload : public testing::Test {
protected:
    EveryButtonOfADownload() {
        std::filesystem::create_directory_symlink(builtPackagePath() + "/lobby", package_.path("lobby"));
    }

    TempFolder package_;
    TestServer server_;
};

TEST_F(EveryButtonOfADownload, LiesInTheWindow) {
    server_.stall("Bed.zip");
    for (const Size window : kWindows) {
        Tour tour(window);
        Player player(std::make_shared<LobbyRoad>(LaunchOptions{.contentUrl = server_.url()}),
                      {.screen = visibleSizeFor(window),
                       .packagePath = package_.path(),
                       .certificateFile = server_.certificateFile()});
        tapCell(player, "Bed");
        player.tap("btn_confirm");
        ASSERT_TRUE(player.sees("dl_loading_bar"));
        tour.look("the download scene");
        EXPECT_THAT(tour.outside(), IsEmpty());
    }
}

}  // namespace
}  // namespace vaultlark
