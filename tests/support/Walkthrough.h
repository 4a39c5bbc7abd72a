// A room's solution as data, in the format of docs/walkthroughs.md.
#pragma once

#include <string>
#include <vector>

namespace vaultlark {

struct Walkthrough {
    enum class Verb { Tap, TapAt, Select, View, Combine, Close, Walk, Hint, Answer };

    // A repeated tap is one command for each time.
    struct Command {
        Verb verb;
        std::vector<std::string> words;
        // "FILE:LINE"
        std::string place;

        bool isPicture() const { return verb == Verb::Hint || verb == Verb::Answer; }
        bool isNumbered() const {
            return verb == Verb::Answer && !words.empty() && words.front() == "numbered";
        }
        // The nodes that a picture marks, in order, without its items and the word "numbered".
        std::vector<std::string> marks() const;
    };

    // Its first command is the walk to its scene.
    struct Step {
        std::string id;
        std::vector<Command> commands;

        // The taps that the rings of the numbered answer at that index stand for, one for each ring: the
        // moves that follow it, which must tap the ringed nodes in their order (opening an item in the bag is
        // two taps of its box, and so two rings). Throws a `PlayError` that names the line otherwise.
        std::vector<std::size_t> ringedTaps(std::size_t answer) const;
    };

    std::vector<Step> steps;

    // Whether a word of a picture names an item, for a badge. "bag:ITEM" names the item's box in the bag,
    // which is marked as a node is.
    static bool isBadge(const std::string& word);

    // Throws a `PlayError` that names the line.
    static Walkthrough load(const std::string& path);
    // That of a room in content/rooms/.
    static Walkthrough of(const std::string& roomName);
};

// The folders of content/rooms/.
std::vector<std::string> shippedRooms();

}  // namespace vaultlark
