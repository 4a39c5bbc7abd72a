// A battle that is only watched: the room takes no input until its timeline has played.
#pragma once

namespace vaultlark {

class MainScene;

// For `setupStaticVars`.
void playBattleWhenShown(MainScene& room);

}  // namespace vaultlark
