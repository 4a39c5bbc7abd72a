// The input lock, and the timelines that it mostly waits for.
#include "engine/MainScene.h"
#include "engine/Windows.h"
#include "stage/loading/SceneLoader.h"

namespace vaultlark {
namespace {

// False when there is nothing to play.
bool start(Node& target, const std::string& sceneName, const std::string& animation, const Callback& atEnd) {
    Timeline* timeline = loadTimeline(sceneFileOf(sceneName));
    if (!timeline) return false;
    // Without a name the timeline is played as a whole; with one, an animation that cannot be
    // played counts as nothing to play.
    if (animation.empty()) {
        timeline->play(Playback::Once);
    } else if (!timeline->play(animation, Playback::Once)) {
        return false;
    }
    if (atEnd) timeline->setLastFrameCallback(atEnd);
    target.runAction(timeline);
    return true;
}

}  // namespace

// Climbs the parents until it meets the room. Null ends the climb too, and gives false.
bool MainScene::holds(const Node* node) const {
    while (node && node != this) node = node->parent();
    return node != nullptr;
}

void MainScene::lockInput(Node& owner) {
    // A node that has left already would never give the lock back.
    if (!holds(&owner)) return;
    lockOwner_ = &owner;
    // The room may be gone by then, hence the weak pointer. Comparing owners keeps a node that
    // leaves late from releasing a lock that another has taken since.
    owner.whenLeaving([weakRoom = WeakPtr(this), &owner] {
        MainScene* room = weakRoom.get();
        if (room && room->lockOwner_ == &owner) room->unlockInput();
    });
}

void MainScene::unlockInput() {
    lockOwner_ = nullptr;
}

void MainScene::playAnimation(Node* target, const std::string& sceneName, const std::string& animation,
                              const Callback& then) {
    // `then` runs either way: at the last frame, or at once when nothing plays.
    if (holds(target) && start(*target, sceneName, animation, then)) return;
    if (then) then();
}

void MainScene::playAnimationLocked(Node* target, const std::string& sceneName, const std::string& animation,
                                    const Callback& then) {
    const Callback unlockAndGoOn = [this, then] {
        // Unlocking comes first, so that `then` may start another locked animation without losing
        // its lock.
        unlockInput();
        if (then) then();
    };
    if (holds(target) && start(*target, sceneName, animation, unlockAndGoOn)) {
        // The lock is taken only once the timeline runs, because its last frame is what gives it
        // back.
        lockInput(*target);
    } else if (then) {
        then();
    }
}

void MainScene::loopTimeline(Node* target, const std::string& sceneName) {
    Timeline* timeline = target ? loadTimeline(sceneFileOf(sceneName)) : nullptr;
    if (!timeline) return;
    timeline->play(Playback::Loop);
    target->runAction(timeline);
}

}  // namespace vaultlark
