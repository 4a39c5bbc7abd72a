/*
 * Gives the notes for a sixth series, in which the rooms need only games, and no game maker serves
 * two of them.
 */
#include "support/standin/RoomNotes.h"
#include "support/standin/games/ClawMachine.h"
#include "support/standin/games/FlipBoards.h"
#include "support/standin/games/LightPattern.h"
#include "support/standin/games/MemoryPairs.h"
#include "support/standin/games/RingPuzzle.h"
#include "support/standin/games/ThrowingGame.h"
#include "support/standin/games/TimingGame.h"

namespace vaultlark::standin {

std::vector<RoomNotes> series6Notes() {
    // Circus is the one room here with two games. GameCenter's claw machine is given two ids in
    // its last argument.
    return {
        {.room = "Police2022", .games = {ringPuzzle()}},
        {.room = "Circus", .games = {timingGame(), throwingGame()}},
        {.room = "Lamian", .games = {flipBoards()}},
        {.room = "Casino", .games = {lightPattern()}},
        {.room = "TeaRoom", .games = {memoryPairs()}},
        {.room = "GameCenter",
         .games = {clawMachine("s03_p01_3", "30032", 367, {"p_s03_p03", "p_s04_open"})}},
    };
}

}  // namespace vaultlark::standin
