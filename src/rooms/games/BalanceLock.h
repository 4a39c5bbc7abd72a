// A pair of scales. Once a feather has levelled them, the two pans are tapped in the right order.
#pragma once

#include "rooms/games/MiniGame.h"
#include "rooms/games/TapSequence.h"

namespace vaultlark {

class ImageView;
class Layout;

class BalanceLock : public MiniGame {
public:
    explicit BalanceLock(Opening opening);

private:
    // Also the digits that they enter.
    enum Pan { kLeftPan, kRightPan, kPanCount };

    void start() override;
    void onBalancePanTouched(Pan pan);
    void layFeather();
    void press(Pan pan);
    // Takes the beam through those angles, with the pans hanging from its ends.
    void tilt(const std::vector<float>& degrees, Callback then = {});
    // The same, and no pan takes a tap meanwhile.
    void swing(const std::vector<float>& degrees);
    void onBeamSettled();

    TapSequence sequence_;
    Layout* panel_;
    std::vector<Layout*> pans_;
    ImageView* beam_;
    ImageView* feather_;
};

}  // namespace vaultlark
