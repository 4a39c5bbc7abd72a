// A cannon that fires the shell from the bag. Its script runs once the fireworks have been watched, so a
// player who closes the pop-up before then still has the shell.
#pragma once

#include "rooms/games/MiniGame.h"

namespace vaultlark {

class Layout;

class FireworkCannon : public MiniGame {
public:
    explicit FireworkCannon(Opening opening);

private:
    void start() override;
    void onFireworkShellTouched();
    void onFireworkLaunchEnded();
    void runFireworkPanelScript();

    Layout* muzzle_;
    bool isFiring_ = false;
};

}  // namespace vaultlark
