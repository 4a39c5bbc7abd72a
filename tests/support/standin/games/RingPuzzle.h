// The ring puzzle's stand-in.
#pragma once

#include "support/standin/RoomNotes.h"

namespace vaultlark::standin {

Game ringPuzzle();

// Selects the ring, unless it is selected, and turns it.
void turnRing(Player& player, int ring, int turns);

}  // namespace vaultlark::standin
