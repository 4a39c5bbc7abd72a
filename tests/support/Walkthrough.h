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
    };

    // Its first command is the walk to its scene.
    struct Step {
        std::string id;
        std::vector<Command> commands;
    };

    std::vector<Step> steps;

    // Throws a `PlayError` that names the line.
    static Walkthrough load(const std::string& path);
    // That of a room in content/rooms/.
    static Walkthrough of(const std::string& roomName);
};

// The folders of content/rooms/.
std::vector<std::string> shippedRooms();

}  // namespace vaultlark
