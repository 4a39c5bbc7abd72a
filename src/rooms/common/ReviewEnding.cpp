/*
 * Wires the review and more-games buttons whenever the scene is shown, and reveals them by a timer
 * that runs on that scene. The taps are thus in place before the buttons can be seen.
 */
#include "rooms/common/ReviewEnding.h"

#include "bridge/XBridge.h"
#include "engine/MainScene.h"
#include "engine/Windows.h"
#include "stage/widgets/Button.h"

namespace vaultlark {
namespace {

constexpr float kButtonDelaySeconds = 1;

void showReviewButtons(Node& scene, const std::string& ownButton) {
    reveal(scene, {"btn_review", "btn_moregame"});
    if (!ownButton.empty()) reveal(scene, {ownButton});
}

}  // namespace

void wireReviewButtons(Node& scene) {
    onTap(find<Button>(&scene, "btn_review"), XBridge::showReview);
    onTap(find<Button>(&scene, "btn_moregame"), XBridge::showMoreGame);
}

void offerReviewOn(MainScene& room, const std::string& sceneName, const std::string& ownButton) {
    // The button's name is copied into both lambdas, since they run after the caller's string may
    // be gone.
    room.whenShown(sceneName, [ownButton](Node& scene) {
        wireReviewButtons(scene);
        // The scene keeps the time, so that leaving it early ends the wait.
        scene.scheduleOnce("s05_show_btn_review", kButtonDelaySeconds,
                           [&scene, ownButton] { showReviewButtons(scene, ownButton); });
    });
}

void reveal(Node& scene, List<std::string_view> names) {
    for (const std::string_view name : names) show(find(&scene, name));
}

}  // namespace vaultlark
