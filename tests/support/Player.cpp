/*
 * Turns calls into touches on a headless stage and into questions about what that stage shows. To
 * tap, it first looks for a point that reaches the target and throws if there is none; tapPoint
 * then sends the touch, and finish decides how much time passes. Launching, opening, starting and
 * quitting go through the road, while the stage exists only from relaunch to quit. The writable
 * folder belongs to the player and outlasts a stage, so a saved game can be continued.
 */
#include "support/Player.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>

#include "engine/SettingsKeys.h"
#include "foundation/JsonValue.h"
#include "stage/scene/Director.h"
#include "stage/services/SettingsStore.h"
#include "stage/widgets/Layout.h"
#include "stage/widgets/TableView.h"
#include "stage/widgets/Text.h"
#include "support/Aim.h"

namespace vaultlark {
namespace {

constexpr int kMostOpeningLines = 50;
constexpr int kMostBagSwipes = 100;
constexpr int kDragFrames = 6;
// Slow and short, so that the bag doesn't glide past the item.
constexpr int kBagSwipeFrames = 30;
constexpr float kBagSwipeShare = 0.4F;

// Searches depth first, the node itself before its children. Null gives null, so the result of a
// failed find can be passed straight in.
template <class T>
T* firstOfKind(Node* node) {
    if (!node) return nullptr;
    if (auto* match = dynamic_cast<T*>(node)) return match;
    for (Node* child : node->children()) {
        if (T* match = firstOfKind<T>(child)) return match;
    }
    return nullptr;
}

// Tells tapItem which way to scroll: a visible cell with a lower index means that the wanted one
// lies further on.
bool showsCellBefore(const TableView& table, std::size_t index) {
    for (std::size_t earlier = 0; earlier < index; ++earlier) {
        if (table.visibleCell(earlier)) return true;
    }
    return false;
}

[[noreturn]] void failToTap(const Node& node, Vec2 world) {
    throw PlayError(
        fmt::format("Can't tap {}: {}", node.name(), node.isShowing() ? obstacleAt(world) : "it is hidden"));
}

}  // namespace

std::string builtPackagePath() {
    return VAULTLARK_BUILT_PACKAGE;
}

// The writable folder is a member and so exists before the body launches the program.
Player::Player(std::shared_ptr<Road> road, PlayerOptions options)
    : road_(std::move(road)), options_(std::move(options)) {
    relaunch();
}

Player::Player(DirectRoad::Factory factory, std::string roomFolder, PlayerOptions options)
    : Player(std::make_shared<DirectRoad>(std::move(factory), std::move(roomFolder)), std::move(options)) {}

// Members are destroyed after this body, so the road can still use the stage and the writable
// folder while it quits.
Player::~Player() {
    quit();
}

// Launches only after a quit; a running program is kept. The name is remembered for start and
// quitAndContinue.
Player& Player::open(const std::string& roomName) {
    if (!stage_) relaunch();
    roomName_ = roomName;
    road_->open(*this, roomName_);
    return *this;
}

Player& Player::start() {
    road_->start(*this, roomName_);
    return settle();
}

// Looks again after each tap, as the number of lines varies. If the panel still shows after 50
// taps, this throws instead of looping forever.
Player& Player::skipOpening() {
    for (int line = 0; sees("newbie_panel"); ++line) {
        if (line == kMostOpeningLines) throw PlayError("The opening dialog doesn't end");
        tap("newbie_panel");
    }
    return sees("help_panel") ? tap("help_panel") : *this;
}

// The road quits while the stage is still alive, and only then is the stage destroyed. A second
// call does nothing.
Player& Player::quit() {
    if (stage_) road_->quit();
    stage_.reset();
    return *this;
}

// Quitting may write to the folder, so its contents are copied first and put back afterwards. The
// folder has to be removed in between: that drops files added on the way out, and a plain copy
// would fail on files that already exist.
Player& Player::kill() {
    namespace fs = std::filesystem;
    const TempFolder snapshot;
    fs::copy(writable_.path(), snapshot.path(), fs::copy_options::recursive);
    quit();
    fs::remove_all(writable_.path());
    fs::copy(snapshot.path(), writable_.path(), fs::copy_options::recursive);
    return *this;
}

// Quitting first destroys the old stage before the new one is built; assignment alone would have
// both alive for a moment. The stage must be in place before the road launches, since the road is
// handed this player.
Player& Player::relaunch() {
    quit();
    stage_ = std::make_unique<Headless>(ContextOptions{.packagePath = options_.packagePath,
                                                       .writablePath = writable_.path(),
                                                       .language = options_.language,
                                                       .seed = options_.seed,
                                                       .certificateFile = options_.certificateFile},
                                        options_.screen);
    road_->launch(*this);
    return *this;
}

Player& Player::quitAndContinue() {
    return relaunch().open(roomName_).start();
}

// Takes the first node of that name with a reachable point, so a covered or hidden namesake
// doesn't stop the tap. If none has one, anyNode picks the node to report, or throws when the name
// is unknown.
Player& Player::tap(std::string_view name, Then then) {
    for (Node* candidate : nodesNamed(name)) {
        if (const auto point = aimAt(*candidate)) return tapPoint(*point, then);
    }
    const Node& blocked = anyNode(name);
    failToTap(blocked, middleOf(blocked));
}

Player& Player::tap(Node* node, Then then) {
    if (!node) throw PlayError("There is no node to tap");
    const auto point = aimAt(*node);
    if (!point) failToTap(*node, middleOf(*node));
    return tapPoint(*point, then);
}

Player& Player::tapTimes(std::string_view name, int times) {
    for (int i = 0; i < times; ++i) tap(name);
    return *this;
}

// Unlike tap, tries only the node that anyNode picks, and throws if a touch at that exact point
// wouldn't reach it.
Player& Player::tapAt(std::string_view name, Vec2 local, Then then) {
    const Node& target = anyNode(name);
    const Vec2 world = target.convertToWorld(local);
    if (!reaches(world, target)) failToTap(target, world);
    return tapPoint(world, then);
}

Player& Player::tapOver(std::string_view name, Then then) {
    return tapPoint(middleOf(anyNode(name)), then);
}

// World heights count from the bottom: with a design height of 1334, a point 100 below the top has
// y = 1234.
Player& Player::tapOnScreen(Vec2 fromTopLeft, Then then) {
    return tapPoint({fromTopLeft.x, director().designSize().height - fromTopLeft.y}, then);
}

// Both touches land without a frame between them, and afterTap runs before finish lets time pass.
Player& Player::tapPoint(Vec2 world, Then then) {
    if (options_.beforeTap) options_.beforeTap(world);
    stage().touch(TouchPhase::Began, world);
    stage().touch(TouchPhase::Ended, world);
    if (options_.afterTap) options_.afterTap();
    return finish(then);
}

Player& Player::drag(std::string_view from, std::string_view to, Then then) {
    return drag(middleOf(anyNode(from)), middleOf(anyNode(to)), then);
}

Player& Player::drag(Vec2 from, Vec2 to, Then then) {
    stage().drag(from, to, kDragFrames);
    return finish(then);
}

// With Hurry no frame runs, so the next call acts at the very moment the touch ended.
Player& Player::finish(Then then) {
    return then == Then::Settle ? step().settle() : *this;
}

// The item's place in the bag is also its cell's index in the table. An item held twice is found
// at its first place.
Player& Player::tapItem(const std::string& item, Then then) {
    const std::vector<std::string> items = bag();
    const auto index = static_cast<std::size_t>(std::ranges::find(items, item) - items.begin());
    if (index == items.size()) throw PlayError(fmt::format("{} is not in the bag", item));
    const auto* table = firstOfKind<TableView>(find(&room(), "item_panel"));
    const Vec2 middle = middleOf(*table);
    if (!reaches(middle, *table)) throw PlayError("Can't tap the bag: " + obstacleAt(middle));

    for (int swipe = 0; swipe < kMostBagSwipes; ++swipe) {
        const TableCell* cell = table->visibleCell(index);
        // The cell is fetched anew after each swipe. One that is visible but has no reachable
        // point, such as a covered one, counts as not yet scrolled to.
        if (const auto point = cell ? aimAt(*cell) : std::nullopt) return tapPoint(*point, then);
        const float distance = table->worldBounds().size.width * kBagSwipeShare;
        // If item 5 is wanted and cell 2 shows, the drag goes left and brings later cells in; if
        // no earlier cell shows, it goes right. On a table 500 wide a swipe covers 200.
        const float direction = showsCellBefore(*table, index) ? -1 : 1;
        stage().drag(middle, middle + Vec2{direction * distance, 0}, kBagSwipeFrames);
        // The bag must come to rest before its cells are looked at again.
        settle();
    }
    throw PlayError(fmt::format("The bag doesn't scroll to {}", item));
}

// The second check catches a tap that landed but left another item, or none, in use.
Player& Player::selectItem(const std::string& item) {
    if (room().getUsingItemName() != item) tapItem(item);
    if (room().getUsingItemName() != item) throw PlayError(fmt::format("Tapping {} didn't select it", item));
    return *this;
}

// The second tap falls on an item already in use, which is what opens it.
Player& Player::viewItem(const std::string& item) {
    return selectItem(item).tapItem(item);
}

// Searches inside the preview only, so the close button of a pop-up isn't taken by mistake.
Player& Player::closePreview() {
    Layout* preview = room().getPreviewPanel();
    return preview && preview->isVisible() ? tap(find(preview, "btn_close")) : *this;
}

Player& Player::closePopup(Then then) {
    Node* button = find(&top(), "btn_close");
    if (!button) throw PlayError(fmt::format("{} has no close button", top().name()));
    return tap(button, then);
}

Player& Player::wait(double seconds) {
    stage().advance(seconds);
    return *this;
}

Player& Player::step(int frames) {
    stage().step(frames);
    return *this;
}

Player& Player::settle() {
    stage().settle();
    return *this;
}

// The stage is tested first, so the director isn't asked after a quit.
bool Player::isInRoom() const {
    return stage_ && firstOfKind<MainScene>(director().runningScene());
}

MainScene& Player::room() const {
    if (!isInRoom()) throw PlayError("No room is running");
    return *firstOfKind<MainScene>(director().runningScene());
}

// Keeps the order of the game's own list; tapItem and boxInTheBag use positions in it as cell
// indices.
std::vector<std::string> Player::bag() const {
    std::vector<std::string> items;
    for (const JsonValue* item : room().getBagItems()->children()) items.push_back(item->as_string());
    return items;
}

// Reads the settings store, not the node tree, so it changes when the game writes the key.
std::string Player::currentScene() const {
    return store().getString(roomKey(room().getS_UDName(), keys::kCurrentScene));
}

Node& Player::top() const {
    Node* top = room().topNode();
    if (!top) throw PlayError("The room shows no scene");
    return *top;
}

bool Player::sees(std::string_view name) const {
    if (name.starts_with(kInTheBag)) {
        const Node* box = boxInTheBag(name);
        return box && box->isShowing();
    }
    return std::ranges::any_of(nodesNamed(name), &Node::isShowing);
}

// Uses the same aim as tap, so nothing is touched and the answer holds for this moment only.
bool Player::canTap(std::string_view name) const {
    return std::ranges::any_of(nodesNamed(name), [](const Node* node) { return aimAt(*node).has_value(); });
}

// "bag:key_i.png" loses its four-character prefix and is looked up as "key_i.png". An item that
// isn't held gives null.
Node* Player::boxInTheBag(std::string_view name) const {
    const std::string item(name.substr(kInTheBag.size()));
    const std::vector<std::string> items = bag();
    const auto index = static_cast<std::size_t>(std::ranges::find(items, item) - items.begin());
    const auto* table = firstOfKind<TableView>(find(&room(), "item_panel"));
    return index < items.size() && table ? table->visibleCell(index) : nullptr;
}

// Prefers a showing node but falls back to a hidden one, which lets failToTap say that it is
// hidden.
Node& Player::anyNode(std::string_view name) const {
    if (name.starts_with(kInTheBag)) {
        if (Node* box = boxInTheBag(name)) return *box;
        throw PlayError(fmt::format("The bag doesn't show {}", name.substr(kInTheBag.size())));
    }
    const std::vector<Node*> nodes = nodesNamed(name);
    if (nodes.empty()) throw PlayError(fmt::format("There is no node {}", name));
    const auto showing = std::ranges::find_if(nodes, &Node::isShowing);
    return showing == nodes.end() ? *nodes.front() : **showing;
}

std::string Player::textOf(std::string_view name) const {
    return node<Text>(name).text();
}

Player& Player::screenshot(const std::string& pngPath) {
    if (!stage().saveScreenshot(pngPath)) throw PlayError("Can't write " + pngPath);
    return *this;
}

// Methods that reach the stage through here throw a PlayError after a quit instead of following a
// null pointer.
Headless& Player::stage() const {
    if (!stage_) throw PlayError("The program has been quit");
    return *stage_;
}

}  // namespace vaultlark
