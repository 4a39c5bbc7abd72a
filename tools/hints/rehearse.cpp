// Plays a shipped room's walkthrough on the real engine and takes the screenshots that its hint pictures are
// made of. For each it prints one line of JSON, which compose.py reads.

#include <fmt/core.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <set>

#include "engine/Windows.h"
#include "foundation/JsonValue.h"
#include "stage/scene/Director.h"
#include "stage/services/Device.h"
#include "stage/widgets/ScrollView.h"
#include "stage/widgets/Text.h"
#include "support/Aim.h"
#include "support/LobbyRoad.h"
#include "support/LogCapture.h"
#include "support/Playthrough.h"

namespace vaultlark {
namespace {

// A passing remark of the tips line lasts a few seconds; the shot waits this many half seconds at most for
// it.
constexpr int kMostTipsWaits = 60;
constexpr double kTipsWaitSeconds = 0.5;
// The size of a page's text in the bulb's panel.
constexpr float kPageFontSize = 40;

// [left, top, width, height] on the screenshot.
std::string boxOf(const Rect& box) {
    const Vec2 topLeft = director().convertToUi(box.origin + Vec2{0, box.size.height});
    return fmt::format("[{},{},{},{}]", topLeft.x, topLeft.y, box.size.width, box.size.height);
}

std::string boxOf(const Node& node) {
    return boxOf(node.worldBounds());
}

// The parts of a pop-up, such as its card and its close button, but not the backdrop that dims the scene
// behind it. A part without a size of its own is looked into.
void collectParts(Node& popup, std::vector<Node*>& parts) {
    const float screenWidth = director().designSize().width;
    for (const auto& part : popup.children()) {
        if (!part->isShowing()) continue;
        const Rect box = part->worldBounds();
        if (box.size.width <= 0 || box.size.height <= 0) {
            collectParts(*part, parts);
        } else if (box.size.width < screenWidth) {
            parts.push_back(part.get());
        }
    }
}

// None when the scene itself is on top.
std::vector<Node*> partsOf(Node& top) {
    std::vector<Node*> parts;
    if (top.parent() && top.parent()->children().front().get() != &top) collectParts(top, parts);
    return parts;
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

// The lines of Vudov's thoughts that a scene shows in a box of its own, such as "It's so dark".
void collectRemarks(const Node& node, const std::set<std::string>& lines, std::vector<std::string>& boxes) {
    if (!node.isVisible()) return;
    if (const auto* text = dynamic_cast<const Text*>(&node); text && lines.contains(text->text()))
        boxes.push_back(boxOf(node));
    for (const auto& child : node.children()) collectRemarks(*child, lines, boxes);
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
        measurePage();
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
        waitForTheTipsLine();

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
        const std::vector<Node*> parts = partsOf(player_.top());
        const std::string behind = parts.empty() ? "" : photographBehind(parts);
        photographed_.insert(id);
        fmt::print(R"({{"step":"{}","kind":"{}","picture":"{}","shot":"{}","numbered":{},"items":[{}],)"
                   R"("boxes":[{}],"beside":[{}],"behind":"{}","tips":{},"remarks":[{}],"room":[{},{}]}})"
                   "\n",
                   step, id.substr(0, id.find('_')), pictureOf(id), shot, numbered, fmt::join(items, ","),
                   fmt::join(boxes, ","), fmt::join(beside, ","), behind, showsTips(),
                   fmt::join(remarks(), ","), page_.width, roomForPicture(id));
    }

    // The bulb's panel shows a page's text above its picture, so the picture has what the text leaves.
    void measurePage() {
        const RefPtr<Node> holder = create<Node>();
        const auto* page = find<ScrollView>(addSceneFile(*holder, "UI_hint_answer_content"), "scroll_hint");
        if (!page) throw PlayError("The room has no hint page");
        page_ = page->contentSize();
    }

    // The height left to the picture under the longest of the id's texts in any language.
    float roomForPicture(const std::string& id) const {
        float tallest = 0;
        for (const JsonValue* texts : JsonValue::parse(player_.room().getS_LocalStrings())->children()) {
            const JsonValue* words = texts->objectForKey(id, false);
            if (!words) continue;
            Text text(words->as_string(), kPageFontSize);
            text.setTextArea({page_.width, 0});
            tallest = std::max(tallest, text.contentSize().height);
        }
        return page_.height - tallest;
    }

    std::vector<std::string> remarks() const {
        std::set<std::string> lines;
        const JsonValue* texts = JsonValue::parse(player_.room().getS_LocalStrings())
                                     ->objectForKey(std::to_string(static_cast<int>(currentLanguage())));
        for (const JsonValue* line : texts->children()) {
            if (line->getName().starts_with("info")) lines.insert(line->as_string());
        }
        std::vector<std::string> boxes;
        collectRemarks(player_.top(), lines, boxes);
        return boxes;
    }

    // What the pop-up's backdrop leaves of the scene where the pop-up's parts are not, so that the pictures
    // can show the parts without it. The close button, which sticks out of the card, counts as backdrop.
    std::string photographBehind(const std::vector<Node*>& parts) {
        std::string behind = fmt::format("{}/{}-behind.png", shotFolder_, shots_);
        std::vector<Node*> hidden;
        std::ranges::copy_if(parts, std::back_inserter(hidden),
                             [](const Node* part) { return part->name() != "btn_close"; });
        for (Node* part : hidden) part->setVisible(false);
        player_.screenshot(behind);
        for (Node* part : hidden) part->setVisible(true);
        return behind;
    }

    bool showsTips() const {
        const Text* tips = player_.room().getTipsText();
        return tips && tips->parent() && tips->parent()->isShowing();
    }

    // A remark such as "It's so dark" belongs to the moment, not to the picture.
    void waitForTheTipsLine() {
        for (int waits = 0; showsTips() && waits < kMostTipsWaits; ++waits) player_.wait(kTipsWaitSeconds);
    }

    std::string roomName_;
    std::string shotFolder_;
    LogCapture log_;
    Player player_{std::make_shared<LobbyRoad>()};
    std::set<std::string> photographed_;
    int shots_ = 0;
    Size page_;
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
