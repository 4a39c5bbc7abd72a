#include "support/standin/games/MemoryPairs.h"

#include <fmt/core.h>

#include "support/Player.h"
#include "support/standin/Parts.h"

namespace vaultlark::standin {
namespace {

constexpr int kFaces = 12;
constexpr Size kCard{110, 180};

// A strip of the faces, then the back.
void writeCards(SceneBuilder& files) {
    std::vector<std::pair<Rect, Color>> paint;
    std::string regions;
    for (int face = 0; face <= kFaces; ++face) {
        const bool isBack = face == kFaces;
        const Vec2 corner{kCard.width * static_cast<float>(face), 0};
        paint.push_back({{corner, kCard}, isBack ? Color{120, 170, 140} : kWhite});
        for (int dot = 0; !isBack && dot <= face; ++dot) {
            const int row = dot / 3;
            paint.push_back(
                {{corner + Vec2{static_cast<float>(10 + dot % 3 * 34), static_cast<float>(18 + row * 40)},
                  {22, 22}},
                 kBlack});
        }
        regions += fmt::format("<key>img/items/s01_p02_1_card_{}.png</key><string>{} 0 {} {}</string>",
                               isBack ? "back" : std::to_string(face), corner.x, kCard.width, kCard.height);
    }
    files.file("Pic02.png", paintedPng({kCard.width * (kFaces + 1), kCard.height}, paint));
    files.file("Pic02.plist", fmt::format("<plist><dict><key>picture</key><string>Pic02.png</string>"
                                          "<key>regions</key><dict>{}</dict></dict></plist>",
                                          regions));
}

Scenery build(SceneBuilder& files, const std::string& winScript) {
    writeCards(files);
    return {{sketch::layout("game_panel").at({15, 380}).size({720, 580}).custom(winScript),
             instruction("Find the nine pairs.")}};
}

// Peeks at the cards.
void win(Player& player) {
    const auto cards = player.node("game_panel").children();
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
