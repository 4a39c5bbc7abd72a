// The second half of a run: the steps that act at once.
#include <fmt/core.h>

#include "bridge/XBridge.h"
#include "engine/MainScene.h"
#include "engine/Windows.h"
#include "engine/script/ScriptRun.h"

namespace vaultlark {
namespace {

// Groups 1 to 5 hide first and then show, so a node named in both lists ends up visible. Groups 6
// to 15 show first, and there it ends up hidden.
constexpr int kLastGroupThatHidesFirst = 5;
constexpr int kLastGroup = 15;

}  // namespace

// The order matters: progress and node states are saved before openNodes, because a scene that
// opens applies the saved states while it is being wired. The pop-up closes only when the
// n_trigger thresholds aren't reached, which includes a script that has none.
void ScriptRun::actAtOnce() {
    if (script_.has("review")) XBridge::showReview();
    changeProgress();
    changeOtherScenes();
    openNodes();
    giveRewards();
    runConditionals();
    if (reachesThresholds("n_trigger", "n_triggervalue")) {
        runNested("n_triggercallback");
    } else {
        closePopup();
    }
}

void ScriptRun::changeProgress() {
    // Used items go before the new requirements come, so a name that is in both lists is held at
    // the end.
    for (const std::string& item : script_.list("useitem")) {
        room_.deleteItem(item);
        room_.deleteRequire(item);
    }
    for (const std::string& requirement : script_.list("params")) room_.getRequire(requirement);
    if (sender_ && script_.flag("dis")) {
        hide(sender_);
        // Saved as well as hidden, so that the sender is still gone when the scene is opened
        // again.
        room_.storeNodeStatusToFile(sceneName_, sender_->name(), false);
    }
}

// The first group's keys have no number.
void ScriptRun::changeOtherScenes() {
    for (int group = 1; group <= kLastGroup; ++group) {
        const std::string suffix = group == 1 ? "" : std::to_string(group);
        const bool showsFirst = group > kLastGroupThatHidesFirst;
        setVisibleElsewhere(showsFirst, suffix);
        setVisibleElsewhere(!showsFirst, suffix);
    }
}

void ScriptRun::setVisibleElsewhere(bool visible, const std::string& suffix) {
    const std::string verb = visible ? "show" : "hide";
    // Hiding with suffix "2" reads hideInScene2 for the scene and hideNodeInScene2 for its nodes.
    const std::string sceneKey = verb + "InScene" + suffix;
    if (!script_.has(sceneKey)) return;
    const std::string nodesKey = verb + "NodeInScene" + suffix;
    for (const std::string& name : script_.list(nodesKey)) {
        show(find(&room_, name), visible);
        // The line above changes what is in the room now, while this one reaches the named scene
        // when it is next opened.
        room_.storeNodeStatusToFile(script_.first(sceneKey), name, visible);
    }
}

void ScriptRun::openNodes() {
    // The scene comes first, since changeScene retires everything else in the room and would take
    // a mini-game or pop-up opened before it along. Only the scene change is skipped during an
    // animation.
    if (script_.count("scene") > 0 && !room_.getAnimating()) room_.changeScene(script_.first("scene"));
    if (script_.has("minigame")) room_.initMiniGame(script_.first("minigame"));
    if (script_.count("pop") > 0) room_.popNode(script_.first("pop"));
}

void ScriptRun::giveRewards() {
    // When a script has both keys, "hints" is used and "hint" is ignored.
    const std::string_view hintsKey = script_.has("hints") ? "hints" : "hint";
    if (script_.has(hintsKey)) room_.spendHints(script_.list(hintsKey));
    playSounds("effect");
    for (const std::string& item : script_.list("item")) room_.getItem(item, true);
}

// Runs the callback of each condition that is met, not just the first. The numbers start at 0 and
// mustn't have gaps: with multirequire0 and multirequire2 alone, the second is never looked at.
void ScriptRun::runConditionals() {
    for (int n = 0;; ++n) {
        const std::string key = fmt::format("multirequire{}", n);
        if (!script_.has(key)) return;
        if (room_.isRequirementMet(script_.first(key))) runNested(key + "_callback");
    }
}

void ScriptRun::closePopup() {
    // With a "scene" key there is nothing to close here, because changeScene retires the old nodes
    // itself.
    if (!script_.flag("closeroot") || script_.has("scene") || !sceneNode_ || room_.getAnimating()) return;
    room_.setItemPoping(false);
    room_.closeRoot(sceneNode_, sceneName_);
}

}  // namespace vaultlark
