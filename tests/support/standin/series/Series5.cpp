/*
 * Gives the notes for a fifth series, where each room has exactly one game and needs no way out,
 * gaps or further files.
 */
#include "support/standin/RoomNotes.h"
#include "support/standin/games/AttackBar.h"
#include "support/standin/games/ClawMachine.h"
#include "support/standin/games/DiceRace.h"
#include "support/standin/games/Keypad.h"
#include "support/standin/games/PassAnimation.h"
#include "support/standin/games/RadarLock.h"

namespace vaultlark::standin {

std::vector<RoomNotes> series5Notes() {
    // Liyuqi's claw machine passes its own third argument, 300, and leaves out the optional list
    // of ids.
    return {
        {.room = "Hongbai", .games = {remoteKeypad()}},
        {.room = "Winter2022", .games = {diceRace()}},
        {.room = "Inch", .games = {attackBar()}},
        {.room = "Wenhuaji", .games = {passAnimation()}},
        {.room = "Liyuqi", .games = {clawMachine("n93_j91_5", "30321", 300)}},
        {.room = "Wangba2022", .games = {radarLock()}},
    };
}

}  // namespace vaultlark::standin
