/*
 * Gives the notes for two rooms, of which only Dungeon2023 pairs its game with a way out.
 */
#include "support/standin/RoomNotes.h"
#include "support/standin/games/BossFight.h"
#include "support/standin/games/BubbleToy.h"

namespace vaultlark::standin {

std::vector<RoomNotes> series8Notes() {
    return {
        {.room = "Toy2023", .games = {bubbleToy()}},
        {.room = "Dungeon2023", .games = {bossFight()}, .wayOut = wayPastTheBoss()},
    };
}

}  // namespace vaultlark::standin
