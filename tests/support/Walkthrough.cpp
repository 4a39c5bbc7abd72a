/*
 * Reads a solution line by line into steps, each a list of commands that carry their file and line
 * for error messages. A table of forms settles which words a command may have, and taps and
 * pictures are then expanded so that repeats become single entries. Once loaded, a step can match
 * the rings of a numbered answer with the moves that follow it. Whatever doesn't fit ends in a
 * `PlayError`.
 */
#include "support/Walkthrough.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "support/Player.h"

namespace vaultlark {
namespace {

using Verb = Walkthrough::Verb;
using Words = std::vector<std::string>;

// Bounds the words as written, before "NODE*N" is expanded.
constexpr std::size_t kAnyNumber = 99;

struct Form {
    std::string_view word;
    Verb verb;
    std::size_t fewestArguments;
    std::size_t mostArguments;
};

// "step" is missing because it opens a new step instead of adding to the last one; `addLine`
// handles it first.
constexpr Form kForms[] = {{"tap", Verb::Tap, 1, 3},
                           {"select", Verb::Select, 1, 1},
                           {"view", Verb::View, 1, 1},
                           {"combine", Verb::Combine, 2, 2},
                           {"close", Verb::Close, 0, 0},
                           {"walk", Verb::Walk, 1, 1},
                           {"hint", Verb::Hint, 0, kAnyNumber},
                           {"answer", Verb::Answer, 0, kAnyNumber}};

Words wordsOf(const std::string& line) {
    // Without a '#', `find` gives `npos` and the whole line is kept. "tap door # again" yields
    // "tap" and "door", and a line with only a remark yields no words.
    std::istringstream text(line.substr(0, line.find('#')));
    return {std::istream_iterator<std::string>(text), {}};
}

// Takes "tap NODE", "tap NODE N" and "tap NODE at PLACE". A false result may leave a command
// behind in the step, which does no harm because `load` then throws and drops the walkthrough.
bool addTap(Walkthrough::Step& step, const Words& arguments, const std::string& place) {
    if (arguments.size() == 3) {
        step.commands.push_back({Verb::TapAt, {arguments[0], arguments[2]}, place});
        return arguments[1] == "at";
    }
    int times = 1;
    // A word that isn't a number sets `times` to 0, so nothing is added and the line is refused,
    // as it is for 0 or less.
    if (arguments.size() == 2) std::istringstream(arguments[1]) >> times;
    for (int i = 0; i < times; ++i) step.commands.push_back({Verb::Tap, {arguments[0]}, place});
    return times > 0;
}

// In a picture, "NODE*N" names the node N times, as a node tapped N times in a row is numbered.
bool addPicture(Walkthrough::Step& step, Verb verb, const Words& arguments, const std::string& place) {
    Words words;
    for (const std::string& word : arguments) {
        // The last star counts, so a name may hold earlier ones. "dial*3" becomes "dial" three
        // times.
        const auto star = word.rfind('*');
        if (star == std::string::npos) {
            words.push_back(word);
            continue;
        }
        int times = 0;
        std::istringstream(word.substr(star + 1)) >> times;
        if (times <= 0 || star == 0) return false;
        words.insert(words.end(), times, word.substr(0, star));
    }
    step.commands.push_back({verb, words, place});
    return true;
}

bool addLine(Walkthrough& walkthrough, const Words& words, const std::string& place) {
    // "step open in hall" starts the step "open" with a walk to "hall" as its first command.
    if (words.size() == 4 && words[0] == "step" && words[2] == "in") {
        walkthrough.steps.push_back({words[1], {{Verb::Walk, {words[3]}, place}}});
        return true;
    }
    // Needs at least one word, which `load` ensures by skipping empty lines.
    const Words arguments(words.begin() + 1, words.end());
    const auto* form = std::ranges::find(kForms, words[0], &Form::word);
    // A command before the first step has nowhere to go and is refused.
    if (walkthrough.steps.empty() || form == std::end(kForms)) return false;
    if (arguments.size() < form->fewestArguments || arguments.size() > form->mostArguments) return false;
    if (form->verb == Verb::Tap) return addTap(walkthrough.steps.back(), arguments, place);
    if (form->verb == Verb::Hint || form->verb == Verb::Answer) {
        return addPicture(walkthrough.steps.back(), form->verb, arguments, place);
    }
    walkthrough.steps.back().commands.push_back({form->verb, arguments, place});
    return true;
}

}  // namespace

bool Walkthrough::isBadge(const std::string& word) {
    // An item's box in the bag has the same ending but stands for a node, so its prefix rules it
    // out.
    return word.ends_with("_i.png") && !word.starts_with(kInTheBag);
}

std::vector<std::string> Walkthrough::Command::marks() const {
    std::vector<std::string> nodes;
    for (const std::string& word : words) {
        if (word != "numbered" && !isBadge(word)) nodes.push_back(word);
    }
    return nodes;
}

namespace {

// How many of a numbered answer's rings on that node a move stands for: one for a tap, and for an item's box
// in the bag, one for selecting the item and two for opening it.
std::size_t ringsFor(const Walkthrough::Command& move, const std::string& ringed) {
    // Commands such as "close" have no words, and `front` below needs one.
    if (move.words.empty()) return 0;
    if (move.verb == Verb::Tap || move.verb == Verb::TapAt) return move.words.front() == ringed ? 1 : 0;
    if (ringed != std::string(kInTheBag) + move.words.front()) return 0;
    if (move.verb == Verb::Select) return 1;
    return move.verb == Verb::View ? 2 : 0;
}

}  // namespace

// Walks the rings and the following moves side by side. If the answer at index 1 rings "door",
// then "bag:key" twice, and a tap on "door" and a view of "key" follow, the result is 2, 3, 3: the
// view uses up two rings.
std::vector<std::size_t> Walkthrough::Step::ringedTaps(std::size_t answer) const {
    const Command& numbered = commands.at(answer);
    std::vector<std::size_t> taps;
    std::size_t next = answer + 1;
    std::size_t ringsOfNext = 0;
    for (const std::string& ringed : numbered.marks()) {
        // `ringsOfNext` is what the move at `next` still has to receive. Only at 0 is a new move
        // looked up, with hints and answers in between passed over.
        if (ringsOfNext == 0) {
            while (next < commands.size() && commands[next].isPicture()) ++next;
            ringsOfNext = next < commands.size() ? ringsFor(commands[next], ringed) : 0;
        }
        // The first test also covers running out of moves, and must come first as it guards the
        // index. The second catches a ring on another node while a move still awaits its second
        // ring.
        if (ringsOfNext == 0 || ringsFor(commands[next], ringed) == 0) {
            throw PlayError(fmt::format("{}: ring {}, {}, is not the move that follows", numbered.place,
                                        taps.size() + 1, ringed));
        }
        taps.push_back(next);
        if (--ringsOfNext == 0) ++next;
    }
    // Rings are left over when the answer ends after the first of the two that a view needs.
    if (ringsOfNext > 0) throw PlayError(numbered.place + ": an item is opened in the bag by two rings");
    return taps;
}

Walkthrough Walkthrough::load(const std::string& path) {
    std::ifstream file(path);
    if (!file) throw PlayError("Can't read " + path);
    Walkthrough walkthrough;
    std::string line;
    // Blank lines count too, so that the place agrees with an editor's line numbers.
    for (int number = 1; std::getline(file, line); ++number) {
        const std::string place = fmt::format("{}:{}", path, number);
        const Words words = wordsOf(line);
        if (!words.empty() && !addLine(walkthrough, words, place)) {
            throw PlayError(fmt::format("{}: not a command: {}", place, line));
        }
    }
    return walkthrough;
}

Walkthrough Walkthrough::of(const std::string& roomName) {
    return load(fmt::format("{}/{}/walkthrough.txt", VAULTLARK_ROOM_SOURCES, roomName));
}

std::vector<std::string> shippedRooms() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(VAULTLARK_ROOM_SOURCES)) {
        // Only folders with this file count as rooms; others are passed over.
        if (std::filesystem::exists(entry.path() / "__init__.py")) names.push_back(entry.path().filename());
    }
    // The directory iterator promises no order, so sorting keeps the list the same from run to
    // run.
    std::ranges::sort(names);
    return names;
}

}  // namespace vaultlark
