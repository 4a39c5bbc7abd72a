// The flower lock's stand-in.
#pragma once

#include "support/standin/RoomNotes.h"

namespace vaultlark::standin {

Game flowerLock();

// Chooses the colour, counted from 1, unless it is chosen already, and taps the flower.
void paintFlower(Player& player, int flower, int color);

}  // namespace vaultlark::standin
