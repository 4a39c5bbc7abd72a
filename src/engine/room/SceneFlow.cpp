// The stack of what the room shows: one scene, with pop-ups and mini-games over it.
#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "bridge/XBridge.h"
#include "engine/MainScene.h"
#include "engine/SettingsKeys.h"
#include "engine/Sound.h"
#include "engine/Windows.h"
#include "engine/locks/DiscPuzzle.h"
#include "foundation/JsonValue.h"
#include "stage/services/SettingsStore.h"
#include "stage/widgets/Button.h"
#include "stage/widgets/Layout.h"

namespace vaultlark {
namespace {

// About 8 ms, which is shorter than a frame at 60 frames per second, so the delay is over by the
// next frame.
constexpr float kRemovalDelaySeconds = 1.0F / 120;
// 178 of 255, so the room behind stays visible at about 30 percent.
constexpr std::uint8_t kDimmerOpacity = 178;
constexpr std::string_view kTurnSound = "leftright.mp3";

}  // namespace

// The last child is the one on top. Null when the room shows nothing.
Node* MainScene::topNode() const {
    const auto& shown = roomNode_->children();
    return shown.empty() ? nullptr : shown.back().get();
}

// Registers a timer that changeScene is to stop. The pair of node and key is kept once, but one
// node can have several keys.
void MainScene::endAtSceneChange(Node& node, std::string timerKey) {
    // Nodes that are gone by now leave an empty reference, and are swept out here so that the list
    // doesn't keep growing.
    std::erase_if(sceneChangeTimers_, [](const auto& timer) { return !timer.first; });
    const auto isThis = [&](const auto& timer) {
        return timer.first.get() == &node && timer.second == timerKey;
    };
    if (std::ranges::none_of(sceneChangeTimers_, isThis))
        sceneChangeTimers_.emplace_back(&node, std::move(timerKey));
}

Node* MainScene::changeScene(const std::string& name) {
    XBridge::hideNativeAD();
    // The list is emptied before anything else happens, so timers that the new scene registers
    // while it is being wired aren't stopped by this change.
    for (const auto& [node, key] : std::exchange(sceneChangeTimers_, {})) {
        if (Node* alive = node.get()) alive->unschedule(key);
    }
    // Added before the old nodes are retired, so that a scene that can't be loaded leaves the
    // present one in place.
    Node* scene = addSceneFile(*roomNode_, name);
    if (!scene) return nullptr;
    retireAllBut(*scene);
    if (loopsByName(name)) loopTimeline(scene, name);
    // Saved first: wiring the scene may move on to another one.
    store().setString(roomKey(udName_, keys::kCurrentScene), name);
    store().flush();
    dealClickAbledNodes(scene, name);
    playSound(kTurnSound);
    return scene;
}

// The old nodes show under the new scene for one more frame, but no longer take part in the game. A second
// change within that frame takes the pending keys over, and names every node that they were for.
void MainScene::retireAllBut(const Node& scene) {
    // An open pop-up is retired together with the old scene, so its flag mustn't outlive it.
    itemPoping_ = false;
    int count = 0;
    for (const RefPtr<Node>& old : roomNode_->children()) {
        if (old == &scene) continue;
        stopTouches(*old);
        // Removing a node right here would change the list that the loop walks. The lambda's own
        // reference keeps the node alive until then. With three old nodes the keys are sc_rc0 to
        // sc_rc2; a second change in the same frame finds four, and so uses sc_rc0 to sc_rc3.
        scheduleOnce(fmt::format("sc_rc{}", count++), kRemovalDelaySeconds,
                     [old] { old->removeFromParent(); });
    }
}

// What pop-ups and mini-games share: nothing behind them can be tapped.
Node* MainScene::openWindow(const std::string& name) {
    Node* window = addSceneFile(*roomNode_, name);
    if (auto* background = find<ImageView>(window, "scene_bg")) background->setTouchEnabled(true);
    if (auto* dimmer = find<Layout>(window, "black_bg")) {
        dimmer->setTouchEnabled(true);
        dimmer->setColor(kWhite);
        dimmer->setBackgroundColor(kBlack);
        dimmer->setOpacity(kDimmerOpacity);
    }
    return window;
}

void MainScene::closeWindow(Node& window) {
    itemPoping_ = false;
    window.removeFromParent();
}

// Pop-ups also bring the music back to its volume and play a sound. The close button of a
// mini-game goes straight to closeWindow.
void MainScene::onPopCloseTouched(Node& popup) {
    restoreMusicVolume();
    playSound(kTurnSound);
    closeWindow(popup);
}

// Gives a window with a working close button, but doesn't wire its content. popNode does that on
// top.
Node* MainScene::openPopup(const std::string& name) {
    Node* popup = openWindow(name);
    if (!popup) return nullptr;
    // The button sits inside the pop-up, so the plain pointer doesn't outlive it, while an owning
    // one would keep the pop-up alive through its own button.
    onTap(find<Button>(popup, "btn_close"), [this, popup] { onPopCloseTouched(*popup); });
    if (loopsByName(name)) loopTimeline(popup, name);
    return popup;
}

Node* MainScene::popNode(const std::string& name) {
    XBridge::hideNativeAD();
    Node* popup = openPopup(name);
    if (!popup) return nullptr;
    if (name == "action_s_14_window") loopTimeline(popup, name);
    if (playsOnceByName(name)) playAnimation(popup, name, "");
    dealClickAbledNodes(popup, name);
    return popup;
}

Node* MainScene::initMiniGame(const std::string& name) {
    Node* game = openWindow(name);
    if (!game) return nullptr;
    // Each opening starts with empty data, set before the wiring and the callbacks below, which
    // may already use it.
    miniGameData_ = JsonValue::node(JsonValue::Type::Object);
    onTap(find<Button>(game, "btn_close"), [this, game] { closeWindow(*game); });
    dealClickAbledNodes(game, name);
    if (name == DiscPuzzle::kName) game->keep(create<DiscPuzzle>(*this, *game));
    const auto [first, last] = gameCases_.equal_range(name);
    // Walks a copy, so a callback that registers another case doesn't disturb this pass.
    for (const auto& gameCase : std::vector(first, last)) gameCase.second(*game);
    return game;
}

// One name can have several callbacks. They run when the game is next opened, not for one that is
// open already.
void MainScene::whenGameOpened(const std::string& name, std::function<void(Node&)> callback) {
    gameCases_.emplace(name, std::move(callback));
}

// The node goes first, so that topNode() is what lay under it and the ad is placed there.
// itemPoping_ isn't reset here; the script's closePopup does that before it calls.
void MainScene::closeRoot(Node* popup, const std::string& /*name*/) {
    if (popup) popup->removeFromParent();
    XBridge::hideNativeAD();
    showNativeAdIn(topNode());
}

}  // namespace vaultlark
