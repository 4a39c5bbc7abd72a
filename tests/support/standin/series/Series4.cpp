/*
 * Gives the notes for a fourth series, whose rooms mostly share one claw machine and a memory
 * game.
 */
#include "support/standin/RoomNotes.h"
#include "support/standin/games/ClawMachine.h"
#include "support/standin/games/FireworkCannon.h"
#include "support/standin/games/Keypad.h"
#include "support/standin/games/MemoryGame.h"

namespace vaultlark::standin {

std::vector<RoomNotes> series4Notes() {
    // Both claw machines below take this value, the shared one and the one made for Hohoho4, so a
    // change here moves both.
    constexpr float kClawRestY = 188;
    // Made once and copied into five entries. A room whose id, digits or marks differ needs a call
    // of its own, as Hohoho4 has.
    const Game claw = clawMachine("s05_p02_3", "023130", kClawRestY, {"p_s04_p01_mark"});
    const std::string noOffer = "hint_text has no text";
    return {
        {.room = "ShopNight2021", .games = {claw, memoryGame(), fireworkCannon()}},
        {.room = "Yulan2021", .games = {claw, memoryGame()}},
        {.room = "Jinja", .games = {claw, memoryGame()}, .gaps = {noOffer}},
        {.room = "Halloween2021_1", .games = {claw, memoryGame()}, .gaps = {noOffer}},
        {.room = "Halloween2021_2", .games = {claw, memoryGame()}},
        {.room = "BingMaYong", .games = {doorKeypad()}},
        {.room = "Xmas2021_1", .games = {doorKeypad()}},
        {.room = "ZhongCanGuan", .games = {doorKeypad()}},
        {.room = "Hohoho4", .games = {clawMachine("s02_p05_lock", "33012", kClawRestY)}},
    };
}

}  // namespace vaultlark::standin
