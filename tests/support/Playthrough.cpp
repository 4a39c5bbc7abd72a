/*
 * Plays the steps of a walkthrough through a Player and checks them against the hints and answers
 * the room still offers. Commands go through perform, which adds their place in the walkthrough to
 * an error. playStep stops at the first failure, while redoStep collects failures and judges only
 * by whether the step ends up spent.
 */
#include "support/Playthrough.h"

#include <fmt/core.h>

#include <algorithm>
#include <sstream>

#include "foundation/JsonValue.h"
#include "rooms/common/Dialog.h"
#include "support/Wayfinding.h"

namespace vaultlark {
namespace {

using Verb = Walkthrough::Verb;

constexpr int kMostClosingLines = 20;

// "120,45" gives x = 120 and y = 45; text that doesn't start with two numbers around a separator
// throws.
Vec2 pointOf(const std::string& text) {
    Vec2 point;
    char comma = 0;
    if (!(std::istringstream(text) >> point.x >> comma >> point.y)) throw PlayError(text + " is not X,Y");
    return point;
}

// A large picture left open by an earlier command is closed first, so that it can't cover the
// target. Select, View and Walk take no account of the Then value.
void act(Player& player, const Walkthrough::Command& command, Then then) {
    const auto& words = command.words;
    player.closePreview();
    switch (command.verb) {
        case Verb::Tap: player.tap(words[0], then); break;
        case Verb::TapAt: player.tapAt(words[0], pointOf(words[1]), then); break;
        case Verb::Select: player.selectItem(words[0]); break;
        case Verb::View: player.viewItem(words[0]); break;
        case Verb::Combine: player.selectItem(words[0]).tapItem(words[1], then); break;
        case Verb::Close: player.closePopup(then); break;
        case Verb::Walk: walkTo(player, words[0]); break;
        case Verb::Hint:
        case Verb::Answer: break;
    }
}

bool offers(const JsonValue& order, const std::string& id) {
    return std::ranges::any_of(order.children(),
                               [&](const JsonValue* open) { return open->as_string() == id; });
}

// Takes the place from the first command, so the step must have at least one.
[[noreturn]] void fail(const Walkthrough::Step& step, const std::string& fault) {
    throw PlayError(fmt::format("{}: step {} {}", step.commands.front().place, step.id, fault));
}

}  // namespace

// Step "3" is spent once neither "hint_3" nor "answer_3" is listed; one of them remaining is
// enough to keep it open.
bool isSpent(const Player& player, const Walkthrough::Step& step) {
    return !offers(*player.room().getHintOrder(), "hint_" + step.id) &&
           !offers(*player.room().getAnswerOrder(), "answer_" + step.id);
}

void perform(Player& player, const Walkthrough::Command& command, Then then) {
    try {
        act(player, command, then);
    } catch (const PlayError& error) {
        throw PlayError(fmt::format("{}: {}", command.place, error.what()));
    }
}

// The order is checked before anything is touched, so a step played too early fails by name and
// not at some later tap.
void playStep(Player& player, const Walkthrough::Step& step, const Onlooker& onlooker) {
    const std::string offered = player.room().getHintOrder()->firstObject()->as_string();
    if (offered != "hint_" + step.id) fail(step, "is not the one on offer, which is " + offered);
    for (std::size_t index = 0; index < step.commands.size(); ++index) {
        if (onlooker.before) onlooker.before(index);
        perform(player, step.commands[index]);
        if (onlooker.photograph && step.commands[index].isPicture()) onlooker.photograph(index);
    }
    if (!isSpent(player, step)) fail(step, "doesn't spend its hint and answer");
}

// A failed command may simply have been done before, so its error is kept and shown only if the
// step stays unspent.
void redoStep(Player& player, const Walkthrough::Step& step) {
    if (isSpent(player, step)) return;
    std::string passedOver;
    for (const auto& command : step.commands) {
        try {
            perform(player, command);
        } catch (const PlayError& error) {
            passedOver += fmt::format("\n  passed over {}", error.what());
        }
    }
    if (!isSpent(player, step)) fail(step, "can't be finished" + passedOver);
}

// The saved scene name ends the loop, not the panel's disappearance. After 20 taps without the end
// scene it throws.
void tapThroughEnding(Player& player) {
    player.closePreview();
    for (int line = 0; player.currentScene() != kEndScene; ++line) {
        if (line == kMostClosingLines) throw PlayError("The closing dialog doesn't end");
        player.tap("end_dialog_panel");
    }
}

void playWholeRoom(Player& player, const std::string& room) {
    player.open(room).start().skipOpening();
    for (const auto& step : Walkthrough::of(room).steps) playStep(player, step);
    tapThroughEnding(player);
}

}  // namespace vaultlark
