/*
 * Paints the skulls and a shelf, hands out the three skulls by keys, and solves the game in two
 * phases: laying them, then moving them into order. The room's string of slots steers both the
 * first tap and the moves.
 */
#include "support/standin/games/SkullGame.h"

#include <fmt/core.h>

#include "support/Player.h"
#include "support/standin/Parts.h"

namespace vaultlark::standin {
namespace {

// One digit for each slot: 0 is a white skull, 1 a green one and 9 a gap.
constexpr std::string_view kAnswer = "019190";
constexpr Size kSlot{90, 134};

Scenery build(SceneBuilder& files, const std::string& winScript) {
    for (const int kind : {0, 1}) {
        for (const int selected : {0, 1}) {
            // The first rectangle fills the slot and the second leaves 8 free on each side, which
            // makes the rim.
            files.paintedFrame(fmt::format("img/items/xyx_skull{}_{}.png", kind, selected), kSlot,
                               {{{{0, 0}, kSlot}, selected ? Color{255, 220, 0} : kTransparent},
                                {{{8, 8}, {74, 118}}, kind == 0 ? kWhite : Color{110, 210, 130}},
                                {{{18, 36}, {20, 24}}, kBlack},
                                {{{52, 36}, {20, 24}}, kBlack}});
        }
    }
    Sketch shelf =
        sketch::layout("game_panel").at({90, 600}).size({570, 236}).withText("background", "#604830");
    return {{shelf.touchable().custom(winScript), itemKeys(files, {std::begin(kSkulls), std::end(kSkulls)}),
             instruction("Lay the three skulls. Then move them: white, green, gap, green, gap, white.")}};
}

void win(Player& player) {
    // Held by reference, because the loop below relies on seeing the slots as they are after each
    // move.
    const std::string& slots = player.room().getTempPWD();
    // Ends a selection that an earlier opening has left.
    tapSkullSlot(player, slots.find('9'));
    for (const char* skull : kSkulls) {
        holdItem(player, skull);
        tapSkullSlot(player, 0);
    }
    for (std::size_t slot = 0; slot < kAnswer.size(); ++slot) {
        if (slots[slot] == kAnswer[slot]) continue;
        // The search starts at this slot, so the ones before it, already right, stay untouched.
        // With "109190", slot 0 needs a 0 and finds it in slot 1.
        const std::size_t other = slots.find(kAnswer[slot], slot);
        const bool isEmpty = slots[slot] == '9';
        // A move begins on a skull, so when this slot is a gap, the other one is tapped first.
        tapSkullSlot(player, isEmpty ? other : slot);
        tapSkullSlot(player, isEmpty ? slot : other);
    }
}

}  // namespace

// Aims 20 into the slot: slot 2 is tapped at x 2 * 90 + 20 = 200.
void tapSkullSlot(Player& player, std::size_t slot) {
    player.tapAt("game_panel", {kSlot.width * static_cast<float>(slot) + 20, 100});
}

Game skullGame() {
    return {.name = "s03_p07_game", .build = build, .win = win};
}

}  // namespace vaultlark::standin
