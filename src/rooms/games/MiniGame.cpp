/*
 * Gives the mini games their common start and their links to the room. A missing required node
 * clears `hasItsNodes_`, and `init` then leaves the game unstarted. The other methods pass the
 * game's root and name on to the room, or run timers and timelines on a node.
 */
#include "rooms/games/MiniGame.h"

#include "engine/MainScene.h"
#include "engine/Windows.h"
#include "stage/loading/SceneLoader.h"
#include "stage/services/Log.h"

namespace vaultlark {

bool MiniGame::init() {
    // `start` is virtual and is called here, not in the constructor, so that the derived game's
    // own members are ready.
    if (hasItsNodes_) start();
    return hasItsNodes_;
}

void MiniGame::runScriptOf(Node& panel) const {
    room().runScriptOf(&panel, &root(), name(), &panel);
}

void MiniGame::play(const std::string& animation, const Callback& then) const {
    room().playAnimation(&root(), name(), animation, then);
}

void MiniGame::scheduleUntilSceneChange(Node& node, const std::string& key, float intervalSeconds,
                                        Callback tick) const {
    node.schedule(key, intervalSeconds, std::move(tick));
    room().endAtSceneChange(node, key);
}

void MiniGame::loop(Node& node, const std::string& sceneName, std::string_view animation, int tag) {
    Timeline* timeline = loadTimeline(sceneFileOf(sceneName));
    // Without a timeline, or if it cannot play that animation, the node is left as it is.
    if (timeline && timeline->play(animation, Playback::Loop)) node.runAction(timeline->withTag(tag));
}

void MiniGame::reportMissing(std::string_view nodeName) {
    // Only the first missing node is logged, since one is enough to stop the game.
    if (!std::exchange(hasItsNodes_, false)) return;
    logFault("{}.csb: \"{}\" is missing or of the wrong kind, so the game is not set up", name(), nodeName);
}

void MiniGame::reportMissingPart(std::string_view nodeName) const {
    logFault("{}.csb: \"{}\" is missing or of the wrong kind, so the game goes without it", name(), nodeName);
}

}  // namespace vaultlark
