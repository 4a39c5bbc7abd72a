// A bar that every attack raises and that sinks all the while, until it is full. Its level is its vertical
// scale.
#pragma once

#include "rooms/games/MiniGame.h"

namespace vaultlark {

class Button;
class ImageView;

class AttackBar : public MiniGame {
public:
    explicit AttackBar(Opening opening);

private:
    void start() override;
    void drainAttackBar();
    void onAttackButtonTouched();
    void onAttackFinished();
    void setLevel(float level);

    ImageView* bar_;
    Button* button_;
};

}  // namespace vaultlark
