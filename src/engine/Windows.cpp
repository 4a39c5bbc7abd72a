/*
 * Finds elements by name below a given root and mostly treats a missing one as nothing to do, so a
 * scene file may leave out what it doesn't need. Scene files are loaded by bare name and laid over
 * a parent. Question boxes get their element names from a topic and start hidden, so the caller
 * keeps the returned box and shows it when the question is due.
 */
#include "engine/Windows.h"

#include <fmt/core.h>

#include "bridge/XBridge.h"
#include "stage/loading/SceneLoader.h"
#include "stage/scene/Director.h"
#include "stage/widgets/Button.h"
#include "stage/widgets/Layout.h"
#include "stage/widgets/Text.h"

namespace vaultlark {
namespace {

constexpr FixedText kResetQuestion{.en = "Saved game data will be deleted. Is it ok?",
                                   .zh = "重置后您之前的游戏数据会丢失。确定重置吗？",
                                   .ja = "これまでのデータは失われます。よろしいですか？"};

bool contains(const std::string& name, std::string_view part) {
    return name.find(part) != std::string::npos;
}

}  // namespace

// The match is case-sensitive and may fall anywhere in the name: "door_loopAction2" loops,
// "door_loopaction" doesn't.
bool loopsByName(const std::string& name) {
    return contains(name, "_loopAction") || contains(name, "_LoopAction");
}

bool playsOnceByName(const std::string& name) {
    return contains(name, "_onceAction") || contains(name, "_OnceAction");
}

std::string sceneFileOf(std::string_view name) {
    return fmt::format("{}.csb", name);
}

Node* addSceneFile(Node& parent, std::string_view name) {
    Node* node = loadNode(sceneFileOf(name));
    if (!node) return nullptr;
    node->setContentSize(parent.contentSize());
    parent.addChild(node);
    return node;
}

void show(Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

void hide(Node* node) {
    show(node, false);
}

void stopTouches(Node& node) {
    if (auto* widget = dynamic_cast<Widget*>(&node)) widget->setTouchEnabled(false);
    // Goes on below nodes that aren't widgets, since widgets may sit under them. Nothing records
    // which widgets had touch on.
    for (Node* child : node.children()) stopTouches(*child);
}

void setText(Node* root, std::string_view name, std::string text) {
    if (auto* widget = find<Text>(root, name)) widget->setText(std::move(text));
}

void setPicture(Node* root, std::string_view name, std::string_view file) {
    if (auto* view = find<ImageView>(root, name)) view->setPicture(pictures().file(file));
}

void addRoomSheets() {
    pictures().addSheet("Pic01.plist");
    pictures().addSheet("Pic02.plist");
}

Node* wireWarning(Node* root, std::string_view topic, const FixedText& question, Callback confirmed) {
    auto* box = find<Layout>(root, fmt::format("{}_warning", topic));
    // Without the box the buttons stay unwired too, even if they exist.
    if (!box) return nullptr;
    hide(box);
    setText(box, fmt::format("btn_{}_text", topic), byLanguage(question));
    // Both buttons are looked up from `root`, so they may lie outside the box. Only cancelling
    // hides the box here; after a confirmation that is up to `confirmed`.
    onTap(find<Button>(root, fmt::format("btn_{}_cancel", topic)), [box] { hide(box); });
    onTap(find<Button>(root, fmt::format("btn_{}_confirm", topic)), std::move(confirmed));
    return box;
}

Node* wireResetWarning(Node* root, Callback confirmed) {
    return wireWarning(root, "reset", kResetQuestion, std::move(confirmed));
}

void showNativeAdIn(Node* root, std::string_view panelName) {
    const auto* panel = find<Layout>(root, panelName);
    if (!panel) return;
    const Size size = panel->contentSize();
    // A node's own coordinates start at its bottom left, so the top left corner of a panel 300
    // wide and 250 high is (0, 250).
    const Vec2 topLeft = director().convertToUi(panel->convertToWorld({0, size.height}));
    XBridge::showNativeAD(topLeft.x, topLeft.y, size.width, size.height);
}

void hideAds() {
    XBridge::showOrHideCenterAD(false);
    XBridge::hideNativeAD();
}

}  // namespace vaultlark
