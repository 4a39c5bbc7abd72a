/*
 * Plays a pairs game that is dealt anew at every opening, so the tests find matching cards by the
 * face number stored on them instead of by place. Whether a card lies face up is told by its
 * picture, which then differs from the card back. The card pointers do not own the cards and are
 * of use only while the panel keeps them.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <map>

#include "stage/widgets/ImageView.h"
#include "support/Aim.h"
#include "support/standin/StandInPlayer.h"

namespace vaultlark::standin {
namespace {

using testing::AllOf;
using testing::Each;
using testing::Pair;

class MemoryPairsTest : public testing::Test {
protected:
    MemoryPairsTest() { player.enter().openGame("s01_p02_1"); }

    std::vector<RefPtr<Node>> cards() const { return player.node("game_panel").children(); }

    std::map<int, std::vector<Node*>> cardsByFace() const {
        std::map<int, std::vector<Node*>> faces;
        for (Node* card : cards()) faces[card->userValue()].push_back(card);
        return faces;
    }

    std::ptrdiff_t cardsFaceUp() const {
        const Rect back = pictures().frame("img/items/s01_p02_1_card_back.png").region;
        // The cast relies on the panel holding nothing but ImageViews.
        return std::ranges::count_if(
            cards(), [&](Node* card) { return static_cast<ImageView*>(card)->picture().region != back; });
    }

    StandInPlayer player{"TeaRoom"};
};

TEST_F(MemoryPairsTest, DealsNinePairsAnewAtEveryOpening) {
    const auto deal = [this] {
        std::vector<int> faces;
        for (const Node* card : cards()) faces.push_back(card->userValue());
        return faces;
    };
    EXPECT_THAT(cardsByFace(), AllOf(testing::SizeIs(9), Each(Pair(testing::Lt(12), testing::SizeIs(2)))));
    EXPECT_EQ(cards().back()->position(), (Vec2{660, 400}));
    const std::vector<int> first = deal();
    player.tap(cards().front());
    player.returnToBoard().openGame("s01_p02_1");
    EXPECT_NE(deal(), first);
    EXPECT_EQ(cardsFaceUp(), 0);
}

TEST_F(MemoryPairsTest, AMissTurnsBackAndTakesNoThirdCardWhileAPairStaysUp) {
    const auto faces = cardsByFace();
    const std::vector<Node*>& pair = faces.begin()->second;
    player.tap(pair[0]).tap(faces.rbegin()->second[0], Then::Hurry).wait(0.5);
    // The third card is tapped while the miss is still showing; it has to stay down, so two cards
    // are up and not three.
    player.tap(pair[1], Then::Hurry).wait(0.4);
    EXPECT_EQ(cardsFaceUp(), 2);
    player.settle();
    EXPECT_EQ(cardsFaceUp(), 0);

    player.tap(pair[0]);
    // This second touch on the same card goes straight to the stage; the card must not pair with
    // itself.
    player.stage().tap(middleOf(*pair[0]));
    player.tap(pair[1]);
    EXPECT_EQ(cardsFaceUp(), 2);
    EXPECT_EQ(player.winsOf("s01_p02_1"), 0);
}

}  // namespace
}  // namespace vaultlark::standin
