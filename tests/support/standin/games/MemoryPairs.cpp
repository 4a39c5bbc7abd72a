/*
 * Paints the card pictures and leaves an empty panel, with the win script on it, for the cards.
 * `win` reads the cards' values from that panel's children instead of remembering what it has
 * seen.
 */
#include "support/standin/games/MemoryPairs.h"

#include <fmt/core.h>

#include "support/Player.h"
#include "support/standin/Parts.h"

namespace vaultlark::standin {
namespace {

constexpr int kFaces = 12;
constexpr Size kCard{110, 180};

void writeCards(SceneBuilder& files) {
    files.paintedFrame("img/items/s01_p02_1_card_back.png", kCard, {{{{0, 0}, kCard}, {120, 170, 140}}});
    for (int face = 0; face < kFaces; ++face) {
        files.paintedFrame(fmt::format("img/items/s01_p02_1_card_{}.png", face), kCard,
                           dots(face + 1, kCard, kWhite));
    }
}

Scenery build(SceneBuilder& files, const std::string& winScript) {
    writeCards(files);
    return {{sketch::layout("game_panel").at({15, 380}).size({720, 580}).custom(winScript),
             instruction("Find the nine pairs.")}};
}

// Peeks at the cards.
void win(Player& player) {
    const auto cards = player.node("game_panel").children();
    // Goes through the faces one by one, so that equal cards are tapped in succession. A face that
    // was not dealt matches no card and costs no tap.
    for (int face = 0; face < kFaces; ++face) {
        for (Node* card : cards) {
            if (card->userValue() == face) player.tap(card);
        }
    }
}

}  // namespace

Game memoryPairs() {
    return {.name = "s01_p02_1", .build = build, .win = win};
}

}  // namespace vaultlark::standin
