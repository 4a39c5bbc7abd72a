// What a new player meets first in each room that ships: the opening dialog, which answers every tap.

#include <gmock/gmock.h>

#include <algorithm>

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

}  // namespace
}  // namespace vaultlark
