/*
 * Gives the notes for a second series of rooms, mostly games tied to the id passed to them.
 */
#include "support/standin/Parts.h"
#include "support/standin/RoomNotes.h"
#include "support/standin/games/ChessPlacement.h"
#include "support/standin/games/ClawMachine.h"
#include "support/standin/games/ShakeDetector.h"

namespace vaultlark::standin {

std::vector<RoomNotes> series2Notes() {
    // Both shake detectors come from one maker and differ only in their id. Hohoho3 has a gap but
    // no game.
    return {
        {.room = "Camping", .writeMore = writeParticleFiles},
        {.room = "Hohoho3", .gaps = {"items are not JSON"}},
        {.room = "Office2020", .games = {clawMachine("s03_p04_4", "30321", 367, {"p_s01_p01_2"})}},
        {.room = "Island2020", .games = {shakeDetector("s01_p05")}},
        {.room = "Wolf2020", .games = {shakeDetector("s03_p03_shake")}},
        {.room = "Castle", .games = {chessPlacement()}},
    };
}

}  // namespace vaultlark::standin
