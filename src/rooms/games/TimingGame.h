// The timing game: a marker sweeps down a track, and a tap must stop it inside a zone at a random height.
#pragma once

#include "rooms/games/MiniGame.h"

namespace vaultlark {

class Button;
class Layout;

// The marker's height one tick later.
float sweptMarkerY(float markerY);
bool isMarkerInZone(float markerY, float zoneY);

class TimingGame : public MiniGame {
public:
    explicit TimingGame(Opening opening);

private:
    void start() override;
    void restartTimingGame();
    void onTimingButtonTouched();
    void judgeTimingHit();

    Layout* panel_;
    Button* button_;
    Node* zone_;
    Node* marker_;
};

}  // namespace vaultlark
