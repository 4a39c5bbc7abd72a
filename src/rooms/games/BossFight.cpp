/*
 * Drives a fight in turns as a chain of animations, each started by the end of the one before:
 * hero attacks, boss is hit, boss attacks, heroes are hit. Input is locked from the tap until the
 * boss has struck, and the room's temporary password collects one digit for each hero attack. The
 * sixth digit breaks the chain and shows an overlay, whose end either leaves for another scene or
 * closes the pop-up and opens a new fight.
 */
#include "rooms/games/BossFight.h"

#include "engine/MainScene.h"
#include "engine/Windows.h"
#include "engine/locks/LockRules.h"
#include "stage/services/Device.h"
#include "stage/widgets/Button.h"
#include "stage/widgets/Layout.h"

namespace vaultlark {
namespace {

// A hero's place here is the digit that he enters, so 032120 begins with warrior, thief, angle.
// Reordering the list changes the answer.
constexpr const char* kHeroes[] = {"s06_p01_warrior", "s06_p01_wizard", "s06_p01_angle", "s06_p01_thief"};
// The heroes by their places in that list.
constexpr std::string_view kAnswer = "032120";
constexpr std::uint32_t kBossAttacks = 3;

// Named from the boss's side.
constexpr char kVictoryOverlay[] = "s06_p01_boss_LoseGoOver";
constexpr char kDefeatOverlay[] = "s06_p01_boss_WinRetry";

}  // namespace

BossFight::BossFight(Opening opening) : MiniGame(std::move(opening)), boss_(need(&root(), "s06_p01_boss")) {
    for (const std::string hero : kHeroes) {
        heroes_.push_back({need(&root(), hero), need<Layout>(&root(), hero + "_tap")});
    }
}

void BossFight::start() {
    room().setTempPWD("");
    stand(*boss_);
    for (int hero = 0; hero < std::ssize(heroes_); ++hero) {
        stand(*heroes_[hero].figure);
        onTap(heroes_[hero].tapArea, [this, hero] { onHeroTapped(hero); });
    }
}

void BossFight::onHeroTapped(int hero) {
    if (room().getAnimating()) return;
    room().lockInput(root());
    perform(*heroes_[hero].figure, "attack", [this, hero] { onHeroAttackEnded(hero); });
}

void BossFight::onHeroAttackEnded(int hero) {
    room().setTempPWD(room().getTempPWD() + digitOf(hero));
    stand(*heroes_[hero].figure);
    // The order is judged at the sixth digit only, so an early mistake goes unnoticed until then.
    // The lock stays on for the overlay.
    if (room().getTempPWD().size() == kAnswer.size()) {
        showResult();
    } else {
        perform(*boss_, "anim_boss_beat", [this] { onBossBeatEnded(); });
    }
}

void BossFight::onBossBeatEnded() {
    perform(*boss_, "anim_boss_attack_" + std::to_string(randomNumber() % kBossAttacks),
            [this] { onBossAttackEnded(); });
}

// The next attack need not wait for the heroes to recover.
void BossFight::onBossAttackEnded() {
    for (const Hero& hero : heroes_) {
        const auto onHeroBeatEnded = [this, figure = hero.figure] { stand(*figure); };
        perform(*hero.figure, "beat", onHeroBeatEnded);
    }
    stand(*boss_);
    room().unlockInput();
}

void BossFight::showResult() {
    // The overlay lies beside the pop-up, not in it, and needs the pop-up when it ends.
    onTap(find<Button>(&root(), "btn_close"), [] {});
    const bool isWon = room().getTempPWD() == kAnswer;
    const char* file = isWon ? kVictoryOverlay : kDefeatOverlay;
    Node* overlay = addSceneFile(*room().getRoomNode(), file);
    room().playAnimation(overlay, file, "", [this, isWon, overlay, popup = RefPtr(&root())] {
        room().unlockInput();
        isWon ? onVictoryOverlayEnded() : onRetryOverlayEnded();
        if (overlay) overlay->removeFromParent();
    });
}

void BossFight::onVictoryOverlayEnded() {
    room().runScript(R"({"hints":["answer_39","hint_39"]})", &root(), name(), &root());
    // Should the end node not load, the fight is offered again, since this one can't be closed any more.
    if (!room().changeScene("s06_p01_over")) onRetryOverlayEnded();
}

// The name is still read after the closing. The reference held by the callback in showResult keeps
// the pop-up, and this object with it, alive for that long.
void BossFight::onRetryOverlayEnded() {
    room().closeRoot(&root(), name());
    room().initMiniGame(name());
}

void BossFight::perform(Node& figure, const std::string& animation, const Callback& then) {
    // Ends the standing loop, or a beat that still plays, so that two animations don't move one
    // figure at once.
    figure.stopAllActions();
    room().playAnimation(&figure, figure.name(), animation, then);
}

void BossFight::stand(Node& figure) {
    loop(figure, figure.name(), &figure == boss_ ? "anim_boss_stand" : "stand");
}

}  // namespace vaultlark
