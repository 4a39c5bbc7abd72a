// The memory game's stand-in: nine buttons that light up yellow.
#pragma once

#include "support/standin/RoomNotes.h"

namespace vaultlark::standin {

Game memoryGame();

std::string memoryButton(char digit);
// Waits until the buttons take taps, and gives the digits of those that lit up meanwhile, in their order.
std::string watchLights(Player& player);

}  // namespace vaultlark::standin
