/*
 * Drives a test player through a room with seeded random moves. Each turn draws a move from a
 * weighted table, lets a random number of frames pass and returns to the room if the move led out
 * of it. Most moves aim through pointOn, which draws visible nodes until one can be hit. All
 * chance comes from one generator, so the order and number of draws shape the whole game. Nodes
 * seen on the way are kept as weak pointers, which quitWithoutLeaks checks at the end.
 */
#include "support/RandomPlayer.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "stage/widgets/Layout.h"
#include "support/Aim.h"
#include "support/LogCapture.h"

namespace vaultlark {
namespace {

constexpr int kAimsPerNode = 3;
constexpr int kMostFramesOfAPause = 20;
constexpr int kMostFramesOfADrag = 8;
constexpr int kMostJolts = 8;
constexpr int kMostNotches = 5;
constexpr int kMostPanels = 60;
constexpr int kMostMovesBehindAPanel = 4;

// What puts away a part of the interface that lies over the scene.
constexpr std::array kDismissers{"newbie_panel",     "help_panel",     "btn_home_cancel",
                                 "btn_reset_cancel", "btn_note_close", "btn_back"};
constexpr std::array kTools{"btn_menu", "btn_hint", "btn_note", "btn_camera", "btn_help"};

void gatherShowing(Node& node, std::vector<Node*>& nodes) {
    if (!node.isVisible()) return;
    nodes.push_back(&node);
    for (Node* child : node.children()) gatherShowing(*child, nodes);
}

std::vector<Node*> showingIn(Node* root) {
    std::vector<Node*> nodes;
    if (root) gatherShowing(*root, nodes);
    return nodes;
}

// The way home leads through the featured room, which a stand-in's package doesn't hold.
void throwOnFaults(const LogCapture& log) {
    for (const std::string& fault : log.faults()) {
        if (fault.find("is not installed") == std::string::npos) throw PlayError("Logged: " + fault);
    }
}

}  // namespace

RandomPlayer::RandomPlayer(Player& player, std::uint32_t seed)
    : player_(player), roomName_(player.room().getS_UDName()), random_(seed) {}

void RandomPlayer::play(int moves) {
    // Captures from the first move on, but the faults are looked at only after the last one, so a
    // fault doesn't stop the moves that follow it.
    const LogCapture log;
    for (int move = 0; move < moves; ++move) {
        // Or most moves would be spent on the menu and the tools.
        if (below(kMostMovesBehindAPanel) == 0) dismissPanel();
        makeMove();
        pause();
        if (!player_.isInRoom()) comeBack();
        noteNodes();
    }
    // Lets the last move run out before the log is judged, so that faults from its late effects
    // count too.
    awaitFreeInput();
    if (!player_.isInRoom()) comeBack();
    throwOnFaults(log);
}

void RandomPlayer::makeMove() {
    using Self = RandomPlayer;
    // The shares add up to 100, the range of the lot, so a move is always found. A lot of 45 loses
    // 42 to tapInScene, which leaves 3, and falls below zero at the 6 of tapInInterface. Whoever
    // changes one share has to make up for it in another.
    static constexpr std::pair<void (Self::*)(), int> kMovesInPercent[] = {
        {&Self::tapInScene, 42},   {&Self::tapInInterface, 6}, {&Self::tapAnywhere, 5},
        {&Self::tapTwice, 6},      {&Self::drag, 9},           {&Self::pressWhileTimePasses, 3},
        {&Self::turnWheel, 1},     {&Self::shake, 3},          {&Self::useBag, 10},
        {&Self::closePopup, 5},    {&Self::openTool, 3},       {&Self::leaveAtOnce, 1},
        {&Self::awaitFreeInput, 6}};
    int lot = below(100);
    for (const auto& [move, share] : kMovesInPercent) {
        lot -= share;
        if (lot < 0) return (this->*move)();
    }
}

void RandomPlayer::tapWithinTop() {
    std::vector<Node*> nodes = showingIn(&player_.top());
    std::erase_if(nodes,
                  [](const Node* node) { return node->name() == "btn_close" || node->name() == "back"; });
    if (const auto point = aimAtOneOf(nodes)) player_.stage().tap(*point);
    pause();
}

void RandomPlayer::tapInScene() {
    tap(pointOn(&player_.top()));
}

void RandomPlayer::tapInInterface() {
    tap(pointOn(&player_.room()));
}

void RandomPlayer::tapAnywhere() {
    tap(pointWithin(director().designSize()));
}

// Within one frame.
void RandomPlayer::tapTwice() {
    const Vec2 point = pointOn(&player_.top());
    tap(point);
    tap(point);
}

void RandomPlayer::drag() {
    const Vec2 from = pointOn(below(4) == 0 ? &player_.room() : &player_.top());
    // A null root gives no nodes, so about half of the drags end at any point of the screen.
    const Vec2 to = pointOn(below(2) == 0 ? nullptr : &player_.top());
    player_.stage().drag(from, to, 1 + below(kMostFramesOfADrag));
}

void RandomPlayer::pressWhileTimePasses() {
    const Vec2 point = pointOn(&player_.top());
    player_.stage().touch(TouchPhase::Began, point);
    player_.step(below(3 * kMostFramesOfAPause));
    player_.stage().touch(below(2) == 0 ? TouchPhase::Ended : TouchPhase::Cancelled, point);
}

void RandomPlayer::turnWheel() {
    const Vec2 point = pointOn(&player_.room());
    director().dispatchWheel(point, static_cast<float>(below(2 * kMostNotches + 1) - kMostNotches));
}

void RandomPlayer::shake() {
    // Counts down from at most 7 to 0, which makes one to eight jolts, a frame apart, with the
    // sideways pull changing sign each time.
    for (int jolt = below(kMostJolts); jolt >= 0; --jolt) {
        director().dispatchAcceleration({.x = jolt % 2 == 0 ? 1.0 : -1.0, .y = -1});
        player_.step();
    }
}

void RandomPlayer::useBag() {
    tap(pointOn(find(&player_.room(), "item_panel")));
}

void RandomPlayer::closePopup() {
    tapIfInReach("btn_close");
}

void RandomPlayer::openTool() {
    tapIfInReach(kTools.at(below(kTools.size())));
}

// In whatever state the room is: by the menu, by closing the window, or by a kill.
void RandomPlayer::leaveAtOnce() {
    switch (below(4)) {
        case 0: player_.quitAndContinue(); break;
        case 1: player_.kill().quitAndContinue(); break;
        default: tapWayHome();
    }
}

void RandomPlayer::awaitFreeInput() {
    player_.settle();
    if (player_.isInRoom() && player_.room().getAnimating())
        throw PlayError(fmt::format("The input stays locked in {}", player_.top().name()));
}

void RandomPlayer::goHomeAndComeBack() {
    // At most one panel is tapped per frame, and the cap ends the loop should something stay in
    // reach however often it is tapped.
    for (int panel = 0; panel < kMostPanels && dismissPanel(); ++panel) player_.step();
    tapWayHome();
    if (player_.step().isInRoom()) throw PlayError("The menu doesn't lead home from " + player_.top().name());
    comeBack();
    player_.skipOpening();
}

void RandomPlayer::quitWithoutLeaks() {
    player_.quit();
    for (const auto& [address, node] : metNodes_) {
        if (node) throw PlayError(fmt::format("The node \"{}\" has leaked", node.get()->name()));
    }
}

// The limit must not be zero. A plain remainder gives the same numbers with every standard
// library, which std::uniform_int_distribution doesn't promise.
int RandomPlayer::below(std::size_t limit) {
    return static_cast<int>(random_() % limit);
}

// Half of the moves follow each other within a frame or two.
void RandomPlayer::pause() {
    player_.step(below(below(2) == 0 ? 3 : kMostFramesOfAPause));
}

void RandomPlayer::tap(Vec2 world) {
    player_.stage().touch(TouchPhase::Began, world);
    player_.stage().touch(TouchPhase::Ended, world);
}

bool RandomPlayer::tapIfInReach(std::string_view name) {
    return tapOneOf(nodesNamed(name));
}

bool RandomPlayer::tapOneOf(const std::vector<Node*>& nodes) {
    for (const Node* node : nodes) {
        const auto point = aimAt(*node);
        if (!point) continue;
        tap(*point);
        return true;
    }
    return false;
}

void RandomPlayer::tapWayHome() {
    // No frame passes between the taps, and a button out of reach is skipped, so callers have to
    // check afterwards whether the room was left.
    for (const char* button : {"btn_menu", "btn_home", "btn_home_confirm"}) tapIfInReach(button);
}

bool RandomPlayer::dismissPanel() {
    std::vector<Node*> closers = nodesNamed("btn_close");
    // A visible btn_close within the room node belongs to the room itself. Were it counted as a
    // panel's, the loop in goHomeAndComeBack could go on tapping it.
    for (const Node* own : showingIn(player_.room().getRoomNode())) std::erase(closers, own);
    return tapOneOf(closers) ||
           std::ranges::any_of(kDismissers, [this](const char* name) { return tapIfInReach(name); });
}

// From the loading scene, the lobby or a title scene.
void RandomPlayer::comeBack() {
    if (player_.settle().sees("btn_backhome")) player_.tap("btn_backhome");
    player_.open(roomName_).start();
}

void RandomPlayer::noteNodes() {
    // An address can be used again once its node has gone. A plain insert would then keep the
    // expired pointer and miss a leak of the new node.
    for (Node* node : showingIn(&player_.room())) metNodes_.insert_or_assign(node, node);
}

Vec2 RandomPlayer::pointWithin(Size size) {
    constexpr int kSteps = 1000;
    const auto share = [this] { return (static_cast<float>(below(kSteps)) + 0.5F) / kSteps; };
    // Braces evaluate from left to right, so the draw for the width comes first with every
    // compiler and a seed stays repeatable.
    return {size.width * share(), size.height * share()};
}

Vec2 RandomPlayer::pointOn(Node* root) {
    const auto point = aimAtOneOf(showingIn(root));
    return point ? *point : pointWithin(director().designSize());
}

// Draws without putting back: a node that none of three random points reaches is dropped and
// another is drawn, so the loop ends with an empty result at the latest when the nodes are used
// up. One aim wouldn't do, as a node can be partly covered.
std::optional<Vec2> RandomPlayer::aimAtOneOf(std::vector<Node*> nodes) {
    while (!nodes.empty()) {
        const auto drawn = nodes.begin() + below(nodes.size());
        for (int aim = 0; aim < kAimsPerNode; ++aim) {
            const Vec2 world = (*drawn)->convertToWorld(pointWithin((*drawn)->contentSize()));
            if (reaches(world, **drawn)) return world;
        }
        nodes.erase(drawn);
    }
    return {};
}

}  // namespace vaultlark
