/*
 * Gives the notes for a ninth series, in which a room has either one game or a writer of further
 * files, never both.
 */
#include "support/standin/Parts.h"
#include "support/standin/RoomNotes.h"
#include "support/standin/games/BurgerStacking.h"
#include "support/standin/games/DragPuzzle.h"
#include "support/standin/games/Overlays.h"

namespace vaultlark::standin {

std::vector<RoomNotes> series9Notes() {
    // Camp2024 gets no game, only the function that writes its particle files.
    return {
        {.room = "Hamburger2024g", .games = {burgerStacking()}},
        {.room = "Rapunzel2024", .games = {dragPuzzle()}},
        {.room = "Secret2024", .games = {oldFilm()}},
        {.room = "Rain2024", .games = {rain()}},
        {.room = "Camp2024", .writeMore = writeParticleFiles},
    };
}

}  // namespace vaultlark::standin
