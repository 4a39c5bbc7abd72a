/*
 * Hooks a locked animation to the moment when the battle node is shown; both share one name.
 */
#include "rooms/games/BattleTimeline.h"

#include "engine/MainScene.h"

namespace vaultlark {
namespace {

constexpr char kBattle[] = "s01_p02_2_battle";

}  // namespace

void playBattleWhenShown(MainScene& room) {
    room.whenShown(kBattle, [&room](Node& node) { room.playAnimationLocked(&node, kBattle, ""); });
}

}  // namespace vaultlark
