/*
 * Fires when the muzzle is tapped with the shell in use: first the locked animation, then the
 * burst, and five seconds later the script.
 */
#include "rooms/games/FireworkCannon.h"

#include "engine/MainScene.h"
#include "stage/render/Particles.h"
#include "stage/widgets/Layout.h"

namespace vaultlark {
namespace {

constexpr char kShellItem[] = "s06_p03_1_1_shell_i.png";
constexpr float kShowSeconds = 5;

}  // namespace

FireworkCannon::FireworkCannon(Opening opening)
    : MiniGame(std::move(opening)), muzzle_(need<Layout>(&root(), "use_s06_p03_1_1_shell")) {}

void FireworkCannon::start() {
    onTap(muzzle_, [this] { onFireworkShellTouched(); });
}

void FireworkCannon::onFireworkShellTouched() {
    // The flag stays set through the animation and the five seconds of fireworks, so further taps
    // can't start a second launch or run the script twice.
    if (isFiring_ || room().getUsingItemName() != kShellItem) return;
    isFiring_ = true;
    room().playAnimationLocked(&root(), name(), "", [this] { onFireworkLaunchEnded(); });
}

void FireworkCannon::onFireworkLaunchEnded() {
    if (auto* burst = find<Particles>(&root(), "p_s00_fireworkFirst")) burst->restart();
    root().scheduleOnce("s00_p04_fireworks", kShowSeconds, [this] { runFireworkPanelScript(); });
}

void FireworkCannon::runFireworkPanelScript() {
    isFiring_ = false;
    runScriptOf(*muzzle_);
}

}  // namespace vaultlark
