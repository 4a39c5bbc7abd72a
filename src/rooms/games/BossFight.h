// Four heroes against a boss, who strikes back after each attack. Six attacks in the right order end the
// room; any other six start the fight over.
#pragma once

#include "rooms/games/MiniGame.h"

namespace vaultlark {

class Layout;

class BossFight : public MiniGame {
public:
    explicit BossFight(Opening opening);

private:
    struct Hero {
        // Animated by the scene file of its name, as the boss is.
        Node* figure;
        Layout* tapArea;
    };

    void start() override;
    void onHeroTapped(int hero);
    void onHeroAttackEnded(int hero);
    void onBossBeatEnded();
    void onBossAttackEnded();
    void showResult();
    void onVictoryOverlayEnded();
    void onRetryOverlayEnded();
    void perform(Node& figure, const std::string& animation, const Callback& then);
    void stand(Node& figure);

    Node* boss_;
    std::vector<Hero> heroes_;
};

}  // namespace vaultlark
