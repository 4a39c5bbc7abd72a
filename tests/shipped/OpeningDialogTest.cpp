// What a new player meets first in each room that ships: the opening dialog, which answers every tap.

#include <gmock/gmock.h>

#include <fmt/core.h>

#include <algorithm>

#include "stage/desktop/Viewport.h"
#include "support/LobbyRoad.h"
#include "support/Player.h"
#include "support/Walkthrough.h"

namespace vaultlark {
namespace {

using testing::IsEmpty;
using testing::Not;

class ShippedOpening : public testing::TestWithParam<std::string> {};

// A tap that shows the line already shown looks like a tap that was lost.
TEST_P(ShippedOpening, ShowsTheNextLineAtEveryTapThenTheHelp) {
    Player player(std::make_shared<LobbyRoad>());
    player.open(GetParam()).start();
    std::vector<std::string> lines;
    for (; player.sees("newbie_panel") && lines.size() < 20; player.tap("newbie_panel")) {
        lines.push_back(player.textOf("dialogue_text"));
    }
    ASSERT_THAT(lines, Not(IsEmpty()));
    EXPECT_EQ(std::ranges::adjacent_find(lines), lines.end()) << testing::PrintToString(lines);
    EXPECT_FALSE(player.sees("newbie_panel"));
    EXPECT_TRUE(player.sees("help_panel"));
}

INSTANTIATE_TEST_SUITE_P(All, ShippedOpening, testing::ValuesIn(shippedRooms()),
                         [](const auto& info) { return info.param; });

bool overlaps(const Rect& a, const Rect& b) {
    return a.origin.x < b.origin.x + b.size.width && b.origin.x < a.origin.x + a.size.width &&
           a.origin.y < b.origin.y + b.size.height && b.origin.y < a.origin.y + a.size.height;
}

// The dialog keeps to the bag at the screen's bottom, while the scene stays in the middle: on a taller screen
// it lies lower over the scene. The train's button must show whole in every shape, never half behind it.
TEST(ZedozizuLandOpening, ShowsTheTrainsButtonClearOfTheDialogInEveryWindow) {
    for (const Size window : {Size{600, 1300}, Size{1080, 2400}, Size{750, 1334}, Size{1000, 1000}}) {
        const std::string shape = fmt::format("in a {}x{} window", window.width, window.height);
        Player player(std::make_shared<LobbyRoad>(), {.screen = visibleSizeFor(window)});
        player.open("Nimbrel2023").start();
        ASSERT_TRUE(player.sees("newbie_panel")) << shape;
        ASSERT_TRUE(player.sees("s00_startanim_go")) << shape;
        const Rect button = player.node("s00_startanim_go").worldBounds();
        for (const char* part : {"speech_box", "storytellers"}) {
            EXPECT_FALSE(overlaps(button, player.node(part).worldBounds())) << part << " " << shape;
        }
    }
}

}  // namespace
}  // namespace vaultlark
