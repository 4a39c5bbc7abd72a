// Plays every room class on its stand-in, from its title scene until it is cleared, and at random.
#include <gmock/gmock.h>

#include <algorithm>

#include "engine/LocalStringsManager.h"
#include "engine/SettingsKeys.h"
#include "foundation/JsonValue.h"
#include "lobby/RoomRegistry.h"
#include "rooms/common/Dialog.h"
#include "rooms/common/RoomData.h"
#include "stage/services/SettingsStore.h"
#include "stage/widgets/Button.h"
#include "stage/widgets/Text.h"
#include "support/LogCapture.h"
#include "support/RandomPlayer.h"
#include "support/Rounds.h"
#include "support/standin/RoomNotes.h"
#include "support/standin/StandInPlayer.h"

namespace vaultlark::standin {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

constexpr Color kYellow{255, 255, 0, 255};

std::vector<std::string> textsIn(const JsonValue* array) {
    std::vector<std::string> texts;
    for (const JsonValue* element : array->children()) texts.push_back(element->as_string());
    return texts;
}

class EveryRoom : public testing::TestWithParam<std::string> {
protected:
    // Checks only the cases of the scene now on top and passes over the rest, so it can be called
    // wherever the player happens to be.
    void expectTextCases() {
        const std::string shown = player.top().name();
        for (const auto& [node, widget, line] : sheet.textCases) {
            if (node != shown) continue;
            EXPECT_EQ(player.textOf(widget), infoText(line));
        }
        for (const auto& [node, widget, line] : sheet.buttonTitles) {
            if (node != shown) continue;
            EXPECT_EQ(player.node<Button>(widget).title(), infoText(line));
        }
    }

    // The dialog must have settled and show its first line. Each line is checked before the tap
    // that leaves it, so the last tap also leaves the dialog.
    void readDialog(List<DialogLine> lines, std::string_view text = "end_dialog") {
        expectTextCases();
        for (const auto& [number, ink] : lines) {
            EXPECT_EQ(player.textOf(text), infoText(number));
            EXPECT_EQ(player.node<Text>(text).textColor(), ink == Ink::Yellow ? kYellow : kWhite);
            player.tap("end_dialog_panel");
        }
    }

    void visitTextCases() {
        expectTextCases();
        for (const List<TextCase>& cases : {sheet.textCases, sheet.buttonTitles}) {
            for (const TextCase& textCase : cases) {
                // Only scenes with an opener on the board are visited here. The cases of a dialog
                // are checked when readDialog() gets there.
                if (!player.sees(std::string("open_") + textCase.node)) continue;
                player.openGame(textCase.node);
                expectTextCases();
                player.returnToBoard();
            }
        }
    }

    void takeItems() {
        for (const std::string& item : itemsOnOffer(sheet)) {
            player.tap("take_" + item).closePreview();
            player.returnToBoard().viewItem(item);
            // An item with an empty "pop" is shown as a picture; otherwise the first entry names
            // the scene that must open.
            const JsonValue* popUp = JsonValue::parse(sheet.items)->objectForKeys(item, "pop");
            if (popUp->empty()) {
                EXPECT_TRUE(player.sees("preview_img")) << item;
            } else {
                EXPECT_EQ(player.top().name(), popUp->firstObject()->as_string());
            }
            player.returnToBoard();
            // Taking the next item leaves this one selected, and a tap on its partner would combine them.
            if (!JsonValue::parse(sheet.items)->objectForKeys(item, "combine")->empty())
                player.quitAndContinue();
        }
    }

    // False when the bag holds nothing more to combine.
    bool combineAPair() {
        const RefPtr<JsonValue> rules = JsonValue::parse(sheet.items);
        // A copy from before the combination, to compare the new bag with.
        const std::vector<std::string> bag = player.bag();
        for (const std::string& item : bag) {
            JsonValue* rule = rules->objectForKey(item);
            const std::string partner = rule->objectForPath("combine/@0")->as_string();
            // Only the first partner of the rule is looked for. Without it in the bag, the next
            // item gets its turn.
            if (std::ranges::find(bag, partner) == bag.end()) continue;

            // Continuing afresh drops any earlier selection, so that the two taps combine just
            // this pair.
            player.quitAndContinue().selectItem(item).tapItem(partner);
            player.returnToBoard();
            // Two items go and one comes: a bag of 3 becomes 2.
            EXPECT_EQ(player.bag().size(), bag.size() - 1);
            EXPECT_THAT(player.bag(), Contains(rule->objectForPath("combineItem/@0")->as_string()));
            for (const std::string& spent : textsIn(rule->objectForKey("hints"))) {
                EXPECT_THAT(textsIn(player.room().getHintOrder()), Not(Contains(spent)));
                EXPECT_THAT(textsIn(player.room().getAnswerOrder()), Not(Contains(spent)));
            }
            // The expectations above don't end the test, so a combination that failed must return
            // false here, or the caller's loop would try the same pair for ever.
            return player.bag().size() < bag.size();
        }
        return false;
    }

    // Each step is on offer in its turn, but for those that a combination has spent.
    void solveStep(const std::string& step) {
        // Looks for the name with both its quotes, so that step 1 isn't taken for spent because of
        // "hint_12". A spent step is still tapped, but no longer expected at the head of the
        // orders.
        if (sheet.items.find("\"hint_" + step + '"') == std::string_view::npos) {
            EXPECT_EQ(player.room().getHintOrder()->firstObject()->as_string(), "hint_" + step);
            EXPECT_EQ(player.room().getAnswerOrder()->firstObject()->as_string(), "answer_" + step);
        }
        player.tap("step_" + step);
    }

    void solveStepsWithABreak() {
        const std::vector<std::string> steps = expandIds(sheet.steps);
        // Rounds down: of 5 steps, 2 come before the break and 3 after it, and a single step comes
        // after it. The second half then shows that the orders outlast quitting.
        const auto half = steps.begin() + std::ssize(steps) / 2;
        std::for_each(steps.begin(), half, [this](const std::string& step) { solveStep(step); });
        player.quitAndContinue().tap("btn_hint").tap("btn_answer");
        // The answer shown must be that of the next open step. at(0) throws if no answer is left
        // by now.
        EXPECT_EQ(player.room().getCurrentAnswer(), textsIn(player.room().getAnswerOrder()).at(0));
        player.tap("btn_close");
        std::for_each(half, steps.end(), [this](const std::string& step) { solveStep(step); });
        EXPECT_THAT(textsIn(player.room().getAnswerOrder()), IsEmpty());
    }

    void winGames() {
        for (const Game& game : notes.games) {
            player.openGame(game.name);
            // A game without a win function is only opened and closed.
            if (game.win) {
                game.win(player);
                EXPECT_EQ(player.winsOf(game.name), 1) << game.name;
            }
            player.returnToBoard();
        }
    }

    void watchInterludes() {
        for (const Interlude& interlude : sheet.interludes) {
            // Settles first, because a dialog takes no taps while its timeline runs.
            player.openGame(interlude.node).settle();
            readDialog(interlude.lines, interlude.text);
            EXPECT_EQ(player.currentScene(), interlude.nextScene);
            player.returnToBoard();
        }
    }

    void leave() {
        // Hurry and a single step leave the way out, where a room has one, to be won before the
        // ending settles and its lines can be read.
        player.tap("exit", Then::Hurry).step();
        if (notes.wayOut) notes.wayOut->win(player);
        player.settle();
        readDialog(sheet.ending.lines);
    }

    // Read from the store rather than from the room, so it tells what has been saved.
    int gameState() const { return store().getInt(roomKey(GetParam(), keys::kGameState)); }

    LogCapture log;
    StandInPlayer player{GetParam()};
    // Comes from the player, so it must be declared after it.
    const RoomSheet& sheet = player.sheet();
    const RoomNotes& notes = notesOn(GetParam());
};

TEST_P(EveryRoom, IsPlayedToItsEnd) {
    player.enter();
    ASSERT_EQ(player.currentScene(), sheet.firstScene);
    visitTextCases();
    takeItems();
    while (combineAPair()) continue;
    solveStepsWithABreak();
    winGames();
    watchInterludes();
    // Solving everything doesn't clear the room; only the way through the exit and the ending
    // does.
    EXPECT_EQ(gameState(), kGameStarted);

    leave();
    EXPECT_EQ(player.currentScene(), kEndScene);
    EXPECT_EQ(gameState(), kGameCleared);
    EXPECT_THAT(log.faults(), IsEmpty());
}

class EveryRoomAtRandom : public testing::TestWithParam<std::string> {
protected:
    static constexpr int kMovesInTheRoom = 100;
    static constexpr int kMovesInTheEnding = 25;

    // Unlike takeItems(), checks nothing and never continues afresh, so the random moves may start
    // with an item selected.
    static void fillBag(StandInPlayer& player) {
        player.skipOpening();
        for (const std::string& item : itemsOnOffer(player.sheet())) {
            player.tap("take_" + item);
            player.returnToBoard();
        }
    }

    // Luck alone would never open the exit.
    static void takeExit(StandInPlayer& player) {
        MainScene& room = player.room();
        // Hands the room the marks of its steps and games directly, without playing them.
        for (const std::string& step : expandIds(player.sheet().steps)) room.getRequire("step_" + step);
        for (const Game& game : notesOn(GetParam()).games) room.getRequire(winMark(game.name));
        // The random moves may have led away from the board, and then the exit is left alone.
        // Hurry lets the next random moves fall into the start of the ending.
        if (player.canTap("exit")) player.tap("exit", Then::Hurry);
    }

    static void playRound(std::uint32_t seed) {
        // One seed drives both the player and the moves, so a round can be repeated from its
        // number. Even seeds skip the opening and start with a full bag; odd ones start in the
        // opening.
        StandInPlayer player(GetParam(), {.seed = seed});
        RandomPlayer random(player.open(GetParam()).start(), seed);
        if (seed % 2 == 0) fillBag(player);
        random.play(kMovesInTheRoom);
        random.goHomeAndComeBack();
        takeExit(player);
        random.play(kMovesInTheEnding);
        random.quitWithoutLeaks();
    }
};

TEST_P(EveryRoomAtRandom, NeitherCrashesNorLeaksNorStaysLocked) {
    // A throw is reported for its seed and the other seeds still run.
    forEachSeed({.few = 2, .full = 10}, [](std::uint32_t seed) { EXPECT_NO_THROW(playRound(seed)); });
}

// Taken from the registry, so a newly registered room joins both suites without a change here. The
// names also serve as test names, which gtest limits to letters, digits and underscores.
std::vector<std::string> registeredRooms() {
    std::vector<std::string> names;
    for (const RoomClass& roomClass : RoomRegistry::all()) names.emplace_back(roomClass.name);
    return names;
}

INSTANTIATE_TEST_SUITE_P(, EveryRoom, testing::ValuesIn(registeredRooms()),
                         [](const auto& info) { return info.param; });
INSTANTIATE_TEST_SUITE_P(, EveryRoomAtRandom, testing::ValuesIn(registeredRooms()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace vaultlark::standin
