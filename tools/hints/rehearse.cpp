// Plays a shipped room's walkthrough on the real engine and takes the screenshots that its hint pictures are
// made of. For each it prints one line of JSON, which compose.py reads.

#include <fmt/core.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <deque>
#include <optional>
#include <set>
#include <sstream>

#include "engine/Windows.h"
#include "foundation/JsonValue.h"
#include "stage/scene/Director.h"
#include "stage/services/Device.h"
#include "stage/widgets/Button.h"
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

bool hasArea(const Rect& box) {
    return box.size.width > 0 && box.size.height > 0;
}

// A node without a size of its own, such as the panel of a lock's keys, is the box round its children.
Rect boundsOf(const Node& node) {
    const Rect own = node.worldBounds();
    if (hasArea(own)) return own;
    std::optional<Rect> around;
    for (const auto& child : node.children()) {
        if (!child->isShowing()) continue;
        const Rect box = boundsOf(*child);
        if (!hasArea(box)) continue;
        if (!around) {
            around = box;
            continue;
        }
        const Vec2 low{std::min(around->origin.x, box.origin.x), std::min(around->origin.y, box.origin.y)};
        const Vec2 high{std::max(around->origin.x + around->size.width, box.origin.x + box.size.width),
                        std::max(around->origin.y + around->size.height, box.origin.y + box.size.height)};
        around = Rect{low, Size{high.x - low.x, high.y - low.y}};
    }
    return around.value_or(own);
}

std::string boxOf(const Node& node) {
    return boxOf(boundsOf(node));
}

// Where a pop-up shows what lies inside it, within its frame: its stage. None when the scene itself is on
// top.
Node* contentOf(Node& top) {
    if (!top.parent() || top.parent()->children().front().get() == &top) return nullptr;
    Node* stage = find(&top, top.name() + "_stage");
    if (!stage) throw PlayError(fmt::format("The pop-up {} has no {}_stage to show", top.name(), top.name()));
    return stage;
}

// The child of the pop-up that holds its content.
Node& holderOf(Node& top, Node& content) {
    Node* holder = &content;
    while (holder->parent() != &top) holder = holder->parent();
    return *holder;
}

// Hides nodes for a shot, and shows them again when it is taken.
class Hiding {
public:
    Hiding() = default;
    Hiding(const Hiding&) = delete;
    Hiding& operator=(const Hiding&) = delete;
    ~Hiding() {
        for (Node* node : hidden_) node->setVisible(true);
    }

    void hide(Node& node) {
        if (!node.isVisible()) return;
        node.setVisible(false);
        hidden_.push_back(&node);
    }

private:
    std::vector<Node*> hidden_;
};

// The frame that a pop-up draws over the edge of its content, and its close button.
void hideFrame(Node& top, Node& holder, Hiding& hiding) {
    bool isAbove = false;
    for (const auto& part : top.children()) {
        if (isAbove && (part->name().empty() || part->name() == "btn_close")) hiding.hide(*part);
        if (part.get() == &holder) isAbove = true;
    }
}

// All but the content, so that the screen's plain colour shows wherever the content has no paint of its own.
void hideAllButContent(Node& holder, Hiding& hiding) {
    for (Node* path = &holder; path->parent(); path = path->parent()) {
        for (const auto& sibling : path->parent()->children()) {
            if (sibling.get() != path) hiding.hide(*sibling);
        }
    }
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

// The buttons of a close-up, such as the keys of its lock, which a view should not cut through either.
void collectButtons(const Node& node, std::vector<std::string>& boxes) {
    if (!node.isShowing()) return;
    if (dynamic_cast<const Button*>(&node) && aimAt(node)) boxes.push_back(boxOf(node));
    for (const auto& child : node.children()) collectButtons(*child, boxes);
}

// The lines of Vudov's thoughts that a scene shows in a box of its own, such as "It's so dark".
void collectRemarks(const Node& node, const std::set<std::string>& lines, std::vector<std::string>& boxes) {
    if (!node.isVisible()) return;
    if (const auto* text = dynamic_cast<const Text*>(&node); text && lines.contains(text->text()))
        boxes.push_back(boxOf(node));
    for (const auto& child : node.children()) collectRemarks(*child, lines, boxes);
}

// A shot's line of JSON, but for the boxes of a numbered answer's rings, which are known only as their taps
// come due.
struct Shot {
    std::string head;
    std::string tail;
    std::vector<std::string> boxes;
    // The indices of the commands that tap a numbered answer's rings, of which the first `tapped` have come.
    std::vector<std::size_t> taps;
    std::size_t tapped = 0;

    bool isWhole() const { return tapped == taps.size(); }
};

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
            const Onlooker onlooker{.before = [&](std::size_t index) { ringTap(step, index); },
                                    .photograph = [&](std::size_t index) { photograph(step, index); }};
            playStep(player_, step, onlooker);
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

    void photograph(const Walkthrough::Step& step, std::size_t index) {
        const Walkthrough::Command& command = step.commands[index];
        const std::string id = (command.verb == Walkthrough::Verb::Hint ? "hint_" : "answer_") + step.id;
        if (pictureOf(id).empty()) return;
        waitForTheTipsLine();

        Shot shot;
        std::vector<std::string> items;
        std::vector<std::string> beside;
        for (const std::string& word : command.words) {
            if (Walkthrough::isBadge(word)) items.push_back('"' + word + '"');
        }
        // A numbered ring goes where its tap lands when it is due, which is not where its node is now if an
        // earlier tap moves it, nor is the node in sight yet if an earlier tap brings it.
        if (command.isNumbered()) shot.taps = step.ringedTaps(index);
        for (const std::string& word : command.marks()) {
            if (!player_.sees(word)) {
                if (command.isNumbered()) continue;
                throw PlayError(fmt::format("{}: {} is not in sight", command.place, word));
            }
            if (!command.isNumbered()) shot.boxes.push_back(boxOf(player_.node(word)));
            std::ranges::copy(boxesBeside(player_.node(word)), std::back_inserter(beside));
        }

        const std::string screen = fmt::format("{}/{}.png", shotFolder_, ++shots_);
        std::string backed;
        std::string content = "null";
        if (Node* inside = contentOf(player_.top())) {
            Node& holder = holderOf(player_.top(), *inside);
            content = boxOf(*inside);
            collectButtons(*inside, beside);
            Hiding frame;
            hideFrame(player_.top(), holder, frame);
            player_.screenshot(screen);
            backed = fmt::format("{}/{}-backed.png", shotFolder_, shots_);
            Hiding rest;
            hideAllButContent(holder, rest);
            player_.screenshot(backed);
        } else {
            player_.screenshot(screen);
        }
        photographed_.insert(id);
        shot.head = fmt::format(
            R"({{"step":"{}","kind":"{}","picture":"{}","place":"{}","shot":"{}","backed":"{}","content":{},)"
            R"("numbered":{},"items":[{}],)",
            step.id, id.substr(0, id.find('_')), pictureOf(id), command.place, screen, backed, content,
            command.isNumbered(), fmt::join(items, ","));
        shot.tail =
            fmt::format(R"("beside":[{}],"tips":{},"remarks":[{}],"room":[{},{}]}})", fmt::join(beside, ","),
                        showsTips(), fmt::join(remarks(), ","), page_.width, roomForPicture(id));
        pending_.push_back(std::move(shot));
        printWhole();
    }

    // Just before a tap that a numbered ring stands for, the ring is put round what it taps. Opening an item
    // in the bag stands for two rings round its box.
    void ringTap(const Walkthrough::Step& step, std::size_t index) {
        const Walkthrough::Command& move = step.commands[index];
        for (Shot& shot : pending_) {
            while (!shot.isWhole() && shot.taps[shot.tapped] == index) {
                ++shot.tapped;
                const bool isInTheBag =
                    move.verb == Walkthrough::Verb::Select || move.verb == Walkthrough::Verb::View;
                const std::string tapped =
                    isInTheBag ? std::string(kInTheBag) + move.words.front() : move.words.front();
                if (!player_.sees(tapped))
                    throw PlayError(fmt::format("{}: {} is not in sight", move.place, tapped));
                const Node& node = player_.node(tapped);
                shot.boxes.push_back(move.verb == Walkthrough::Verb::TapAt ? boxAround(node, move.words[1])
                                                                           : boxOf(node));
            }
        }
        printWhole();
    }

    // A point tapped: a ring the size of a fingertip.
    static std::string boxAround(const Node& node, const std::string& point) {
        constexpr float kFingertip = 64;
        Vec2 local;
        char comma = 0;
        std::istringstream(point) >> local.x >> comma >> local.y;
        const Vec2 world = node.convertToWorld(local);
        return boxOf(Rect{world - Vec2{kFingertip / 2, kFingertip / 2}, Size{kFingertip, kFingertip}});
    }

    // The shots whose rings are all known, in the order in which they were taken.
    void printWhole() {
        while (!pending_.empty() && pending_.front().isWhole()) {
            const Shot& shot = pending_.front();
            fmt::print("{}\"boxes\":[{}],{}\n", shot.head, fmt::join(shot.boxes, ","), shot.tail);
            pending_.pop_front();
        }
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
    std::deque<Shot> pending_;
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
