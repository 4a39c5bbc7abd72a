// The throwing game: targets show up in four waves, and each must be hit with a ball thrown by a tap.
#pragma once

#include "rooms/games/MiniGame.h"

namespace vaultlark {

class Layout;

class ThrowingGame : public MiniGame {
public:
    explicit ThrowingGame(Opening opening);

private:
    void start() override;
    void planWaves();
    void onThrowPanelTouched(Vec2 landing);
    void enableThrowPanel();
    void onBallLanded(Vec2 landing);
    void showHitMark(Vec2 landing);
    void judgeThrowGame();
    void restartThrowGame();

    Layout* panel_;
    std::vector<Node*> targets_;
    int throwHits_ = 0;
};

}  // namespace vaultlark
