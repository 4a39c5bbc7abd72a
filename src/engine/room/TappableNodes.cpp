// Brings a node that has just been shown to life, by the reserved names in its scene file.
#include "bridge/XBridge.h"
#include "engine/MainScene.h"
#include "engine/Navigator.h"
#include "engine/NodeFinders.h"
#include "engine/SettingsKeys.h"
#include "engine/Windows.h"
#include "engine/locks/CodePanel.h"
#include "stage/services/SettingsStore.h"
#include "stage/widgets/Button.h"
#include "stage/widgets/Layout.h"

namespace vaultlark {

// Callbacks for the same name add up, and run each time a node of that name is brought to life.
void MainScene::whenShown(const std::string& name, std::function<void(Node&)> callback) {
    shownCases_.emplace(name, std::move(callback));
}

// Scenes, pop-ups and mini-games all come through here once they are in the room. The callbacks
// run first, because they may still set nodes up.
void MainScene::dealClickAbledNodes(Node* node, const std::string& name) {
    if (!node) return;
    const auto [first, last] = shownCases_.equal_range(name);
    for (const auto& shownCase : std::vector(first, last)) shownCase.second(*node);

    if (name == "UI_End" || name == "UI_End_Grouped") wireEndScene(*node);
    // After the callbacks, so that a saved visibility wins over one that a callback has set.
    applyStoredStates(*node, name);
    for (const char* panelName : {"code_panel", "code_panel_ex", "code_panel_ex1"}) {
        if (auto* panel = find<Widget>(node, panelName)) dealCodePanel(panel, name, node);
    }
    for (const char* panelName : {"click_panel", "click_panel2"}) {
        // A node without such a panel passes null, which wireClickPanel ignores.
        wireClickPanel(findChild<Layout>(node, panelName), *node, name);
    }
    for (Node* looping : loopingNodes(node)) {
        // The custom property names the timeline to loop, so a node without one is left still.
        if (!looping->customProperty().empty()) loopTimeline(looping, looping->customProperty());
    }
    showNativeAdIn(node);
}

void MainScene::dealCodePanel(Widget* panel, const std::string& sceneName, Node* sceneNode) {
    if (panel && sceneNode) attachCodePanel({*this, *panel, *sceneNode, sceneName});
}

// Showing the end scene is what marks the room as cleared; the player needn't tap anything. The
// menu reads this state when it decides where the way home leads.
void MainScene::wireEndScene(Node& scene) {
    onTap(find<Button>(&scene, "btn_review"), XBridge::showReview);
    onTap(find<Button>(&scene, "btn_next"), [this] { onEndNextTouched(); });
    store().setInt(roomKey(udName_, keys::kGameState), kGameCleared);
    store().flush();
}

void MainScene::onEndNextTouched() {
    XBridge::showReview();
    navigator().openLoadingScene(appName_, iconName_);
}

// Makes the panel's direct children tappable. Children that aren't widgets are passed over, and
// deeper ones aren't looked at.
void MainScene::wireClickPanel(Layout* panel, Node& node, const std::string& name) {
    if (!panel) return;
    panel->setTouchEnabled(true);
    for (Node* child : panel->children()) {
        auto* widget = dynamic_cast<Widget*>(child);
        if (!widget) continue;
        widget->setTouchEnabled(true);
        const auto onClickPanelChildTouched = [this, widget, &node, name] {
            // A tap during an animation is dropped, not kept for later. The script is read from
            // the widget at the time of the tap, so a custom property that has changed since the
            // wiring takes effect.
            if (!getAnimating()) runScriptOf(widget, &node, name, widget);
        };
        onTap(widget, onClickPanelChildTouched);
    }
}

}  // namespace vaultlark
