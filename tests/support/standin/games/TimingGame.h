// The timing game's stand-in.
#pragma once

#include "support/standin/RoomNotes.h"

namespace vaultlark::standin {

Game timingGame();

// Waits for the marker to be inside the zone, or outside it, and taps the button.
void stopMarker(Player& player, bool inZone);

}  // namespace vaultlark::standin
