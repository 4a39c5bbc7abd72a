// The rooms that ship, played from their walkthroughs.

#include <gmock/gmock.h>

#include "engine/SettingsKeys.h"
#include "foundation/JsonValue.h"
#include "stage/scene/Director.h"
#include "stage/services/SettingsStore.h"
#include "stage/widgets/ScrollView.h"
#include "support/LobbyRoad.h"
#include "support/LogCapture.h"
#include "support/Playthrough.h"
#include "support/RandomPlayer.h"
#include "support/Rounds.h"

namespace vaultlark {
namespace {

using testing::IsEmpty;

std::vector<Walkthrough::Command> movesOf(const Walkthrough::Step& step) {
    auto moves = step.commands;
    std::erase_if(moves, [](const auto& command) { return command.isPicture(); });
    return moves;
}

std::size_t mostMovesIn(const Walkthrough& walkthrough) {
    std::size_t most = 0;
    for (const auto& step : walkthrough.steps) most = std::max(most, movesOf(step).size());
    return most;
}

// All that is true in the room, and all that its bag holds: a move that changes them is a deed.
std::string progressOf(const Player& player) {
    return player.room().getHadRequires()->str() + player.room().getBagItems()->str();
}

// A tap on more than half of the screen goes on with a talk, and is no puzzle for the bulb to help with.
bool goesOnWithATalk(const Player& player, const Walkthrough::Command& command) {
    if (command.verb != Walkthrough::Verb::Tap) return false;
    const Size tapped = player.node(command.words.front()).worldBounds().size;
    const Size screen = director().designSize();
    return tapped.width * tapped.height > screen.width * screen.height / 2;
}

// Plays the step, and tells each move that makes a picture stale: a deed that leaves the step on offer, a
// deed once it is spent, and a picture taken of it then.
std::vector<std::string> faultsOfItsOneDeed(Player& player, const Walkthrough::Step& step) {
    std::vector<std::string> faults;
    for (const auto& command : step.commands) {
        const bool wasSpent = isSpent(player, step);
        if (wasSpent && command.isPicture())
            faults.push_back(command.place + ": shows the step once it is solved");
        const std::string before = progressOf(player);
        const bool isTalk = goesOnWithATalk(player, command);
        perform(player, command);
        if (isTalk || progressOf(player) == before) continue;
        if (wasSpent) {
            faults.push_back(command.place +
                             ": changes the room once the step is solved, while the next step's "
                             "pictures show it unchanged");
        } else if (!isSpent(player, step)) {
            faults.push_back(command.place +
                             ": changes the room, but the bulb still offers the step as it was");
        }
    }
    return faults;
}

void expectFinished(Player& player, const std::string& room) {
    tapThroughEnding(player);
    EXPECT_EQ(store().getInt(roomKey(room, keys::kGameState)), kGameCleared);
    EXPECT_EQ(store().getFloat(roomKey(room, keys::kGameProgress)), 1);
    EXPECT_TRUE(player.room().getHintOrder()->empty());
    EXPECT_TRUE(player.room().getAnswerOrder()->empty());
}

class ShippedRoom : public testing::TestWithParam<std::string> {
protected:
    // In every step, the game is killed some frames after the step's move of that index, and then continued.
    static void playWithKills(std::size_t fatalMove, int framesLater) {
        Player player(std::make_shared<LobbyRoad>());
        player.open(GetParam()).start().skipOpening();
        for (const auto& step : Walkthrough::of(GetParam()).steps) {
            const auto moves = movesOf(step);
            if (fatalMove >= moves.size()) {
                playStep(player, step);
                continue;
            }
            for (std::size_t i = 0; i < fatalMove; ++i) perform(player, moves[i]);
            perform(player, moves[fatalMove], Then::Hurry);
            player.step(framesLater).kill().quitAndContinue().skipOpening();
            redoStep(player, step);
        }
        expectFinished(player, GetParam());
    }

    // The first seed runs wild from the opening dialog on, the others from some move of the walkthrough.
    static void playAtRandomAndFinish(std::uint32_t seed) {
        constexpr int kRandomMoves = 200;
        const auto steps = Walkthrough::of(GetParam()).steps;
        Player player(std::make_shared<LobbyRoad>(), {.seed = seed});
        RandomPlayer random(player.open(GetParam()).start(), seed);
        if (seed > 1) {
            player.skipOpening();
            const auto current = steps.begin() + random.below(steps.size());
            std::for_each(steps.begin(), current, [&](const auto& step) { playStep(player, step); });
            const auto moves = movesOf(*current);
            const int last = random.below(moves.size());
            for (int i = 0; i <= last; ++i) perform(player, moves[i], i < last ? Then::Settle : Then::Hurry);
        }
        random.play(kRandomMoves);

        // The walkthrough counts on locks that nobody has turned.
        random.goHomeAndComeBack();
        for (const auto& step : steps) redoStep(player, step);
        expectFinished(player, GetParam());
        random.quitWithoutLeaks();
    }

    static void playWithKillsAfterEveryMove(int framesLater) {
        const LogCapture log;
        const std::size_t moves = mostMovesIn(Walkthrough::of(GetParam()));
        for (std::size_t move = 0; move < moves; ++move) {
            ASSERT_NO_THROW(playWithKills(move, framesLater))
                << "when killed after each step's move " << move;
        }
        EXPECT_THAT(log.faults(), IsEmpty());
    }
};

TEST_P(ShippedRoom, IsPlayedFromTheLobbyToItsEndSceneAndBackOnEveryScreen) {
    for (const Size screen : {Size{750, 1334}, Size{1080, 2400}, Size{1536, 2048}}) {
        Player player(std::make_shared<LobbyRoad>(), {.screen = screen});
        const LogCapture log;
        player.open(GetParam()).start().skipOpening();
        for (const auto& step : Walkthrough::of(GetParam()).steps) playStep(player, step);
        EXPECT_THAT(player.bag(), IsEmpty()) << "everything taken has been used or put down by the end";
        expectFinished(player, GetParam());
        EXPECT_THAT(log.faults(), IsEmpty());
        EXPECT_TRUE(player.tap("btn_next").sees("game_name"));
    }
}

// Before each step, the light bulb's hint and answer show their text and picture whole, with nothing to
// scroll to, in every language.
TEST_P(ShippedRoom, ShowsEachStepsHintAndAnswerWholeInTheBulbsPanel) {
    const auto expectWhole = [](Player& player, std::string_view list, const std::string& id) {
        const auto& page = player.node<ScrollView>(list);
        EXPECT_LE(page.inner().contentSize().height, page.contentSize().height)
            << id << " has to be scrolled";
    };
    for (const Language language :
         {Language::English, Language::Chinese, Language::Japanese, Language::Korean}) {
        SCOPED_TRACE(static_cast<int>(language));
        Player player(std::make_shared<LobbyRoad>(), {.language = language});
        player.open(GetParam()).start().skipOpening();
        for (const auto& step : Walkthrough::of(GetParam()).steps) {
            player.tap("btn_hint");
            expectWhole(player, "scroll_hint", "hint_" + step.id);
            player.tap("btn_answer");
            expectWhole(player, "scroll_answer", "answer_" + step.id);
            player.tap("btn_hint").tap("btn_close");
            playStep(player, step);
        }
    }
}

// The bulb offers a step from the deed that solves the step before it to the deed that solves it, and its
// pictures show the room as it is in between. So a step is one deed, which spends its hint and answer, and
// nothing is photographed for it once that is done.
TEST_P(ShippedRoom, SpendsEachStepWithItsOneDeed) {
    Player player(std::make_shared<LobbyRoad>());
    player.open(GetParam()).start().skipOpening();
    for (const auto& step : Walkthrough::of(GetParam()).steps)
        EXPECT_THAT(faultsOfItsOneDeed(player, step), IsEmpty());
}

// Where the walkthrough taps a tile, wheel or hand several times, a player quick on the trigger taps twice a
// second without waiting for it to come to rest, and not one tap may be lost.
TEST_P(ShippedRoom, CountsEveryTapOfAPlayerWhoTapsTwiceASecond) {
    constexpr double kBetweenTaps = 0.5;
    Player player(std::make_shared<LobbyRoad>());
    player.open(GetParam()).start().skipOpening();
    for (const auto& step : Walkthrough::of(GetParam()).steps) {
        const auto& commands = step.commands;
        for (std::size_t i = 0; i < commands.size(); ++i) {
            const bool isTap = commands[i].verb == Walkthrough::Verb::Tap;
            const auto sameTap = [&](std::size_t other) {
                return other < commands.size() && commands[other].verb == Walkthrough::Verb::Tap &&
                       commands[other].words == commands[i].words;
            };
            if (isTap && sameTap(i + 1)) {
                perform(player, commands[i], Then::Hurry);
                player.wait(kBetweenTaps);
            } else {
                perform(player, commands[i]);
            }
        }
        ASSERT_TRUE(player.room().getHintOrder()->empty() ||
                    player.room().getHintOrder()->firstObject()->as_string() != "hint_" + step.id)
            << commands.front().place << ": step " << step.id << " is left unsolved";
    }
    expectFinished(player, GetParam());
}

TEST_P(ShippedRoom, SurvivesBeingKilledRightAfterAnyTap) {
    playWithKillsAfterEveryMove(0);
}

TEST_P(ShippedRoom, SurvivesBeingKilledInMidAnimation) {
    playWithKillsAfterEveryMove(8);
}

TEST_P(ShippedRoom, SurvivesBeingKilledOnceATapHasPlayedOut) {
    playWithKillsAfterEveryMove(90);
}

TEST_P(ShippedRoom, CanBeFinishedAfterPlayingAtRandom) {
    forEachSeed({.few = 4, .full = 100},
                [](std::uint32_t seed) { EXPECT_NO_THROW(playAtRandomAndFinish(seed)); });
}

INSTANTIATE_TEST_SUITE_P(All, ShippedRoom, testing::ValuesIn(shippedRooms()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace vaultlark
