// Plays a shipped room's walkthrough on the real engine and takes the screenshots that its hint pictures are
// made of. For each it prints one line of JSON, which compose.py reads.

#include <fmt/core.h>
#include <fmt/ranges.h>

#include <set>

#include "foundation/JsonValue.h"
#include "stage/scene/Director.h"
#include "support/Aim.h"
#include "support/LobbyRoad.h"
#include "support/LogCapture.h"
#include "support/Playthrough.h"

namespace vaultlark {
namespace {

// [left, top, width, height] on the screenshot.
std::string boxOf(const Node& node) {
    const Rect box = node.worldBounds();
    const Vec2 topLeft = director().convertToUi(box.origin + Vec2{0, box.size.height});
    return fmt::format("[{},{},{},{}]", topLeft.x, topLeft.y, box.size.width, box.size.height);
}

// The buttons beside a ringed node, such as the other keys of its lock, which a view should show whole.
std::vector<std::string> boxesBeside(const Node& ringed) {
    std::vector<std::string> boxes;
    if (!ringed.parent()) return boxes;
    for (const auto& sibling : ringed.parent()->children()) {
        if (sibling.get() != &ringed && sibling->isShowing() && aimAt(*sibling))
            boxes.push_back(boxOf(*sibling));
    }
    return boxes;
}

class Rehearsal {
public:
    Rehearsal(std::string roomName, std::string shotFolder)
        : roomName_(std::move(roomName)), shotFolder_(std::move(shotFolder)) {}

    // A failure leaves a screenshot of where the player got stuck.
    void run() {
        try {
            play();
        } catch (const PlayError& error) {
            player_.screenshot(shotFolder_ + "/stuck.png");
            throw PlayError(fmt::format("{}\n{}\nSee {}/stuck.png", error.what(),
                                        fmt::join(log_.faults(), "\n"), shotFolder_));
        }
    }

private:
    void play() {
        player_.open(roomName_).start().skipOpening();
        for (const auto& step : Walkthrough::of(roomName_).steps) {
            playStep(player_, step, [&](const auto& command) { photograph(step.id, command); });
            requirePicture("hint_" + step.id);
            requirePicture("answer_" + step.id);
        }
        if (!player_.room().getHintOrder()->empty()) throw PlayError("The walkthrough leaves hints unspent");
        tapThroughEnding(player_);
        if (!log_.faults().empty()) throw PlayError("The game has logged faults");
    }

    // Where the room's data look for the picture of a hint or an answer; empty when it has none.
    std::string pictureOf(const std::string& id) const {
        const JsonValue* path = JsonValue::parse(player_.room().getS_HaPics())->objectForKey(id, false);
        return path ? path->as_string() : "";
    }

    void requirePicture(const std::string& id) const {
        if (!pictureOf(id).empty() && !photographed_.contains(id)) throw PlayError(id + " gets no picture");
    }

    void photograph(const std::string& step, const Walkthrough::Command& command) {
        const std::string id = (command.verb == Walkthrough::Verb::Hint ? "hint_" : "answer_") + step;
        if (pictureOf(id).empty()) return;

        bool numbered = false;
        std::vector<std::string> items;
        std::vector<std::string> boxes;
        std::vector<std::string> beside;
        for (const std::string& word : command.words) {
            if (word == "numbered") {
                numbered = true;
            } else if (word.ends_with("_i.png")) {
                items.push_back('"' + word + '"');
            } else if (player_.sees(word)) {
                boxes.push_back(boxOf(player_.node(word)));
                std::ranges::copy(boxesBeside(player_.node(word)), std::back_inserter(beside));
            } else {
                throw PlayError(fmt::format("{}: {} is not in sight", command.place, word));
            }
        }
        const std::string shot = fmt::format("{}/{}.png", shotFolder_, ++shots_);
        player_.screenshot(shot);
        photographed_.insert(id);
        fmt::print(R"({{"step":"{}","kind":"{}","picture":"{}","shot":"{}","numbered":{},"items":[{}],)"
                   R"("boxes":[{}],"beside":[{}]}})"
                   "\n",
                   step, id.substr(0, id.find('_')), pictureOf(id), shot, numbered, fmt::join(items, ","),
                   fmt::join(boxes, ","), fmt::join(beside, ","));
    }

    std::string roomName_;
    std::string shotFolder_;
    LogCapture log_;
    Player player_{std::make_shared<LobbyRoad>()};
    std::set<std::string> photographed_;
    int shots_ = 0;
};

}  // namespace
}  // namespace vaultlark

int main(int argc, char** argv) try {
    if (argc != 3) throw std::invalid_argument("usage: rehearse ROOM SHOT_FOLDER");
    vaultlark::Rehearsal(argv[1], argv[2]).run();
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return EXIT_FAILURE;
}
