// What every mini-game and effect of every room must stand: rough handling, and a scene file without its
// nodes.
#include <gmock/gmock.h>

#include "lobby/RoomRegistry.h"
#include "support/LogCapture.h"
#include "support/RandomPlayer.h"
#include "support/standin/RoomNotes.h"
#include "support/standin/StandInPlayer.h"

namespace vaultlark::standin {
namespace {

constexpr int kRounds = 12;
constexpr unsigned kMostTaps = 10;

struct GameInRoom {
    std::string room;
    const Game* game;
};

std::vector<GameInRoom> allGames() {
    std::vector<GameInRoom> games;
    for (const RoomClass& room : RoomRegistry::all()) {
        // Keeps a pointer into the notes, which must therefore outlive the tests.
        for (const Game& game : notesOn(room.name).games) games.push_back({std::string(room.name), &game});
    }
    return games;
}

class EveryGame : public testing::TestWithParam<GameInRoom> {
protected:
    void tapAbout(RandomPlayer& random) {
        // Stops early when the game is no longer on top, so that no tap meant for it lands on the
        // board.
        for (int taps = random.below(kMostTaps); taps > 0 && player.top().name() == game.name; --taps)
            random.tapWithinTop();
    }

    LogCapture log;
    StandInPlayer player{GetParam().room};
    const Game& game = *GetParam().game;
};

TEST_P(EveryGame, SurvivesWrongTriesAndBeingClosedAtAnyMoment) {
    RandomPlayer random(player.enter(), 1);
    for (int round = 0; round < kRounds; ++round) {
        player.openGame(game.name);
        tapAbout(random);
        // Every other time, whatever was left running gets the time to strike.
        player.returnToBoard().wait(round % 2 == 0 ? 0 : 10);
        ASSERT_FALSE(player.room().getAnimating());
        ASSERT_EQ(player.top().name(), player.sheet().firstScene);
    }
    // The random taps may have won it already; only an unwon game is played to its win.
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

    // From here on, only the faults of the scene without nodes count.
    log.clear();
    player.files().popup(game.name, {});
    player.quitAndContinue();
    player.openGame(game.name).wait(1);
    EXPECT_FALSE(player.room().getAnimating());
    if (!game.win) return;
    EXPECT_THAT(log.faults(), testing::Contains(testing::HasSubstr(game.name)));
}

// The names must differ from each other and hold only letters, digits and underscores, as gtest
// demands.
INSTANTIATE_TEST_SUITE_P(, EveryGame, testing::ValuesIn(allGames()),
                         [](const auto& info) { return info.param.room + "_" + info.param.game->name; });

}  // namespace
}  // namespace vaultlark::standin
