// A bottle into which three potions from the bag are poured in the right order. The potions poured so far are
// the room's `TempPWD`.
#pragma once

#include "rooms/games/MiniGame.h"

namespace vaultlark {

class ImageView;
class Layout;

class PotionGame : public MiniGame {
public:
    explicit PotionGame(Opening opening);

private:
    void start() override;
    void onPotionAddTouched();
    void pour(int potion);
    void addToLiquid(Color color);
    void checkPotionSequence();
    void resetPotionBottle();

    std::string poured_;
    Layout* bottle_;
    ImageView* liquid_;
    // Clips the liquid, so that its height is the fill level.
    Layout* container_;
    std::vector<ImageView*> streams_;
};

}  // namespace vaultlark
