// The dice race's stand-in.
#pragma once

#include "support/standin/RoomNotes.h"

namespace vaultlark::standin {

Game diceRace();

// Presses the buttons that move the car by these numbers of tiles.
Player& driveBy(Player& player, std::string_view steps);

}  // namespace vaultlark::standin
