// The first half of a run: the tip, the gate, the triggers, and the animation and fades that it waits for.
#include "engine/script/ScriptRun.h"

#include <algorithm>

#include "engine/ItemPictures.h"
#include "engine/MainScene.h"
#include "engine/Sound.h"
#include "engine/Windows.h"
#include "stage/actions/Actions.h"
#include "stage/services/Log.h"
#include "stage/widgets/ImageView.h"
#include "stage/widgets/Text.h"

namespace vaultlark {
namespace {

constexpr float kFadeSeconds = 0.5F;

}  // namespace

ScriptRun::ScriptRun(MainScene& room, PanelScript script, Node* sceneNode, std::string sceneName,
                     Node* sender)
    : room_(room),
      script_(std::move(script)),
      sceneNode_(sceneNode),
      sceneName_(std::move(sceneName)),
      sender_(sender) {}

void ScriptRun::run() {
    showTip();
    showSelectedItem();
    if (!passesGate()) return;
    countTriggers();
    if (playsAnimation()) return;
    setVisibleHere(false, "hide", "fadeout");
    setVisibleHere(true, "node", "fadein");
    if (waitsForFades()) return;
    actAtOnce();
}

void ScriptRun::showTip() {
    if (Text* line = room_.getTipsText()) line->setText("");
    if (script_.count("tip") > 0) room_.showTips(script_.first("tip"));
}

void ScriptRun::showSelectedItem() {
    const std::string& item = room_.getUsingItemName();
    for (const std::string& name : script_.list("using_item_node")) {
        auto* view = find<ImageView>(sceneNode_, name);
        if (!view) continue;
        if (item.empty()) {
            hide(view);
        } else if (const Picture picture = largeItemPicture(item)) {
            show(view);
            showAtOwnSize(*view, picture);
        }
    }
}

bool ScriptRun::passesGate() {
    const std::vector<std::string> required = script_.list("required");
    const auto isMet = [this](const std::string& name) { return room_.isRequirementMet(name); };
    if (std::ranges::all_of(required, isMet)) return true;
    const bool missed = script_.flag("force_fail_anim") || std::ranges::none_of(required, isMet);
    if (missed && playsMiss()) return false;
    return script_.flag("success_one_can_go");
}

// True when there is a miss animation, after which only its callback runs.
bool ScriptRun::playsMiss() {
    playSounds("miss_effect");
    if (!script_.has("miss_anim")) return false;
    playSounds("miss_anim_effect");
    const JsonValue* callback = script_.member("miss_anim_callback");
    animate("miss_anim_node", script_.first("miss_anim"), {callback ? callback->str() : ""});
    return true;
}

void ScriptRun::countTriggers() {
    if (!reachesThresholds("trigger", "triggervalue")) return;
    JsonValue* callback = script_.member("triggercallback");
    if (!callback) return;
    skipAnimation_ = PanelScript(callback).has("anim");
    if (script_.has("anim") && !skipAnimation_) {
        deferredCallback_ = callback->str();
    } else {
        runNested("triggercallback");
    }
}

// Counts up to the first trigger that is still short. Both keys go, so that the rest doesn't count again.
bool ScriptRun::reachesThresholds(std::string_view triggersKey, std::string_view thresholdsKey) {
    if (!script_.has(triggersKey) || !script_.has(thresholdsKey)) return false;
    const std::vector<std::string> triggers = script_.list(triggersKey);
    bool reached = true;
    for (std::size_t i = 0; reached && i < triggers.size(); ++i) {
        reached = room_.getTrigger(triggers[i]) >= script_.at(thresholdsKey, i).as_int();
    }
    script_.remove(triggersKey);
    script_.remove(thresholdsKey);
    return reached;
}

bool ScriptRun::playsAnimation() {
    if (skipAnimation_ || !script_.has("anim")) return false;
    playSounds("anim_effect");
    const std::string animation = script_.first("anim");
    script_.remove("anim");
    animate("anim_node", animation, {script_.text(), deferredCallback_});
    return true;
}

// A node with an animation of its own has a scene file of its own name.
void ScriptRun::animate(std::string_view nodeKey, const std::string& animation,
                        std::vector<std::string> thenScripts) {
    const std::string file = script_.has(nodeKey) ? script_.first(nodeKey) : sceneName_;
    Node* target = script_.has(nodeKey) ? find(sceneNode_, file) : sceneNode_.get();
    if (!target) logFault("{}: no node {} to play the animation {}", sceneName_, file, animation);
    std::erase(thenScripts, "");
    // The timeline belongs to the scene, so it mustn't own the scene in turn.
    const auto onPanelAnimEnded = [&room = room_, scene = WeakPtr(sceneNode_.get()), name = sceneName_,
                                   sender = WeakPtr(sender_.get()), scripts = std::move(thenScripts)] {
        for (const std::string& text : scripts) room.runScript(text, scene.get(), name, sender.get());
    };
    room_.playAnimationLocked(target, file, animation, onPanelAnimEnded);
}

// Saved before any fade, so that the scene comes back right however it is left.
void ScriptRun::setVisibleHere(bool visible, std::string_view nodesKey, std::string_view fadeKey) {
    for (const std::string& name : script_.list(nodesKey)) {
        Node* node = find(sceneNode_, name);
        if (node && script_.flag(fadeKey)) {
            fade(*node, visible);
        } else {
            show(node, visible);
        }
        room_.storeNodeStatusToFile(sceneName_, name, visible);
    }
    script_.remove(nodesKey);
}

// Each fade waits for those before it. A node that has faded out gets its opacity back once it is hidden, so
// that whatever shows it later is seen.
void ScriptRun::fade(Node& node, bool visible) {
    if (visible) {
        node.setVisible(true);
        node.setOpacity(0);
    }
    const std::uint8_t opacity = node.opacity();
    const auto fadeEnded = [&node, visible, opacity] {
        node.setVisible(visible);
        if (!visible) node.setOpacity(opacity);
    };
    node.runAction(act::sequence({act::delay(fadeSeconds_),
                                  visible ? act::fadeIn(kFadeSeconds) : act::fadeOut(kFadeSeconds),
                                  act::call(fadeEnded)}));
    fadeSeconds_ += kFadeSeconds;
}

bool ScriptRun::waitsForFades() {
    if (fadeSeconds_ <= 0) return false;
    room_.waitForFades(fadeSeconds_,
                       [&room = room_, rest = script_.text(), scene = sceneNode_, name = sceneName_,
                        sender = sender_] { room.runScript(rest, scene, name, sender); });
    return true;
}

void ScriptRun::playSounds(std::string_view key) const {
    for (const std::string& file : script_.list(key)) playSound(file);
}

void ScriptRun::runNested(std::string_view key) {
    room_.dealPanelJSON(script_.member(key), sceneNode_, sceneName_, sender_);
}

}  // namespace vaultlark
