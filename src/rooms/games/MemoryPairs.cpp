/*
 * Lays out a shuffled deck and lets the player turn cards up in pairs. `gameCanTouch_` is a gate
 * that a tap closes and the end of the turn opens again, so one tap is handled at a time.
 * `currentCard_` tells the first card of a pair from the second. Matching cards stay up, while
 * unequal ones are shown briefly and turned back.
 */
#include "rooms/games/MemoryPairs.h"

#include <fmt/core.h>

#include <numeric>

#include "rooms/games/Shuffle.h"
#include "rooms/games/TurnOver.h"
#include "stage/widgets/ImageView.h"
#include "stage/widgets/Layout.h"

namespace vaultlark {
namespace {

constexpr int kFaceCount = 12;
constexpr int kPairCount = 9;
constexpr int kColumns = 6;
constexpr Size kCardSize{110, 180};
constexpr Size kCellSize{120, 200};
constexpr float kLookSeconds = 0.5F;

Picture backPicture() {
    return pictures().frame("img/items/s01_p02_1_card_back.png");
}

Picture facePicture(int face) {
    return pictures().frame(fmt::format("img/items/s01_p02_1_card_{}.png", face));
}

}  // namespace

std::vector<int> dealPairs() {
    std::vector<int> faces(kFaceCount);
    std::iota(faces.begin(), faces.end(), 0);
    // The first shuffle picks which nine faces are used, the second where their cards lie.
    shuffle(faces);
    std::vector<int> deck;
    for (int pair = 0; pair < kPairCount; ++pair) deck.insert(deck.end(), 2, faces[pair]);
    shuffle(deck);
    return deck;
}

MemoryPairs::MemoryPairs(Opening opening)
    : MiniGame(std::move(opening)), panel_(need<Layout>(&root(), "game_panel")) {}

void MemoryPairs::start() {
    panel_->removeAllChildren();
    int place = 0;
    for (const int face : dealPairs()) layCard(place++, face);
}

void MemoryPairs::layCard(int place, int face) {
    const int column = place % kColumns;
    const int row = place / kColumns;
    auto* card = create<ImageView>(backPicture());
    card->setContentSize(kCardSize);
    card->setAnchor({0.5F, 0});
    // The anchor is the middle of the bottom edge, so x is the centre of the cell. Place 7 is
    // column 1, row 1, at (180, 200).
    card->setPosition(
        {kCellSize.width * (static_cast<float>(column) + 0.5F), kCellSize.height * static_cast<float>(row)});
    card->setUserValue(face);
    card->setTouchEnabled(true);
    onTap(card, [this, card] { onCardTouched(*card); });
    panel_->addChild(card);
}

void MemoryPairs::onCardTouched(ImageView& card) {
    // Closes the gate and tests it in one step, so a tap during a turn does nothing.
    if (!std::exchange(gameCanTouch_, false)) return;
    card.runAction(act::sequence({turnOver([&card] { card.setPicture(facePicture(card.userValue())); }),
                                  act::call([this, &card] { onCardTurnedUp(card); })}));
}

void MemoryPairs::onCardTurnedUp(ImageView& card) {
    // A card that lies face up takes no taps, so it cannot be paired with itself.
    card.setTouchEnabled(false);
    // Taken and cleared at once: whether the pair matches or not, the next card begins a new turn.
    ImageView* first = std::exchange(currentCard_, nullptr);
    if (first && first->userValue() != card.userValue()) {
        turnBack(card);
        turnBack(*first);
        // The gate stays closed here until the cards are turned back.
        return;
    }
    gameCanTouch_ = true;
    if (!first) {
        currentCard_ = &card;
    } else if (++pairsFound_ == kPairCount) {
        // Reached with the ninth pair, when every card is face up.
        runScriptOf(*panel_);
    }
}

void MemoryPairs::turnBack(ImageView& card) {
    // Each card makes only itself tappable again. Both turn back with the same delay, and either
    // one opens the gate.
    const auto onCardsTurnedDown = [this, &card] {
        card.setTouchEnabled(true);
        gameCanTouch_ = true;
    };
    card.runAction(
        act::sequence({act::delay(kLookSeconds), turnOver([&card] { card.setPicture(backPicture()); }),
                       act::call(onCardsTurnedDown)}));
}

}  // namespace vaultlark
