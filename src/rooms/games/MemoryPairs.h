// Memory pairs: eighteen cards lie face down and are turned two at a time, until every pair is found.
#pragma once

#include "rooms/games/MiniGame.h"

namespace vaultlark {

class ImageView;
class Layout;

// The cards' faces: nine of the twelve, each twice, in random order.
std::vector<int> dealPairs();

class MemoryPairs : public MiniGame {
public:
    explicit MemoryPairs(Opening opening);

private:
    void start() override;
    void layCard(int place, int face);
    void onCardTouched(ImageView& card);
    void onCardTurnedUp(ImageView& card);
    void turnBack(ImageView& card);

    Layout* panel_;
    // The first card of this turn. A card's user value is its face.
    ImageView* currentCard_ = nullptr;
    bool gameCanTouch_ = true;
    int pairsFound_ = 0;
};

}  // namespace vaultlark
