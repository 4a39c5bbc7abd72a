// One run of a panel script. Its steps have a fixed order, whatever the order of the keys;
// docs/panel-scripts.md lists them. An animation or a fade ends the run, and what is left of the script then
// runs as a new one.
#pragma once

#include "engine/script/PanelScript.h"
#include "stage/scene/Node.h"

namespace vaultlark {

class MainScene;

class ScriptRun {
public:
    ScriptRun(MainScene& room, PanelScript script, Node* sceneNode, std::string sceneName, Node* sender);
    void run();

private:
    // The steps that may end the run
    void showTip();
    void showSelectedItem();
    bool passesGate();
    bool playsMiss();
    void countTriggers();
    bool playsAnimation();
    void setVisibleHere(bool visible, std::string_view nodesKey, std::string_view fadeKey);
    bool waitsForFades();

    // The steps that act at once
    void actAtOnce();
    void changeProgress();
    void changeOtherScenes();
    void setVisibleElsewhere(bool visible, const std::string& suffix);
    void openNodes();
    void giveRewards();
    void runConditionals();
    void closePopup();

    bool reachesThresholds(std::string_view triggersKey, std::string_view thresholdsKey);
    void playSounds(std::string_view key) const;
    void runNested(std::string_view key);
    void animate(std::string_view nodeKey, const std::string& animation,
                 std::vector<std::string> thenScripts);
    void fade(Node& node, bool visible);

    MainScene& room_;
    PanelScript script_;
    RefPtr<Node> sceneNode_;
    std::string sceneName_;
    RefPtr<Node> sender_;

    // The trigger callback plays an animation of its own, in place of the script's.
    bool skipAnimation_ = false;
    // The trigger callback, when it has to wait for the script's animation.
    std::string deferredCallback_;
    float fadeSeconds_ = 0;
};

}  // namespace vaultlark
