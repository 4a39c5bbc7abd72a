// What every mini-game and effect of every room must stand: rough handling, and a scene file without its
// nodes.
#include <gmock/gmock.h>

#include <random>

#include "lobby/RoomRegistry.h"
#include "stage/widgets/Widget.h"
#include "support/Aim.h"
#include "support/LogCapture.h"
#include "support/standin/RoomNotes.h"
#include "support/standin/StandInPlayer.h"

namespace vaultlark::standin {
namespace {

constexpr int kRounds = 12;
constexpr unsigned kMostTaps = 10;
constexpr unsigned kMostFramesBetweenTaps = 20;

struct GameInRoom {
    std::string room;
    const Game* game;
};

std::vector<GameInRoom> allGames() {
    std::vector<GameInRoom> games;
    for (const RoomClass& room : RoomRegistry::all()) {
        for (const Game& game : notesOn(room.name).games) games.push_back({std::string(room.name), &game});
    }
    return games;
}

void gatherTargets(Node& node, std::vector<Vec2>& targets) {
    const auto* widget = dynamic_cast<Widget*>(&node);
    const bool leadsAway = node.name() == "btn_close" || node.name() == "back";
    if (widget && widget->isTouchEnabled() && !leadsAway) {
        if (const auto point = aimAt(node)) targets.push_back(*point);
    }
    for (Node* child : node.children()) gatherTargets(*child, targets);
}

class EveryGame : public testing::TestWithParam<GameInRoom> {
protected:
    void tapAbout() {
        for (unsigned taps = random() % kMostTaps; taps > 0 && player.top().name() == game.name; --taps) {
            std::vector<Vec2> targets;
            gatherTargets(player.top(), targets);
            if (!targets.empty()) player.stage().tap(targets[random() % targets.size()]);
            player.step(static_cast<int>(random() % kMostFramesBetweenTaps));
        }
    }

    LogCapture log;
    StandInPlayer player{GetParam().room};
    const Game& game = *GetParam().game;
    std::minstd_rand random;
};

TEST_P(EveryGame, SurvivesWrongTriesAndBeingClosedAtAnyMoment) {
    player.enter();
    for (int round = 0; round < kRounds; ++round) {
        player.openGame(game.name);
        tapAbout();
        // Every other time, whatever was left running gets the time to strike.
        player.returnToBoard().wait(round % 2 == 0 ? 0 : 10);
        ASSERT_FALSE(player.room().getAnimating());
        ASSERT_EQ(player.top().name(), player.sheet().firstScene);
    }
    if (game.win && player.winsOf(game.name) == 0) {
        game.win(player.openGame(game.name));
        EXPECT_EQ(player.winsOf(game.name), 1);
    }
    EXPECT_THAT(log.faults(), testing::IsEmpty());
}

TEST_P(EveryGame, IsSkippedWithALogLineWhenItsFileOrItsNodesAreMissing) {
    player.files().file(game.name + ".csb", "damaged");
    player.enter().openGame(game.name).wait(1);
    EXPECT_EQ(player.top().name(), player.sheet().firstScene);

    log.clear();
    player.files().popup(game.name, {});
    player.quitAndContinue();
    player.openGame(game.name).wait(1);
    EXPECT_FALSE(player.room().getAnimating());
    if (!game.win) return;
    EXPECT_THAT(log.faults(), testing::Contains(testing::HasSubstr(game.name)));
}

INSTANTIATE_TEST_SUITE_P(, EveryGame, testing::ValuesIn(allGames()),
                         [](const auto& info) { return info.param.room + "_" + info.param.game->name; });

}  // namespace
}  // namespace vaultlark::standin
