// The bubble toy's stand-in.
#pragma once

#include "support/standin/RoomNotes.h"

namespace vaultlark::standin {

Game bubbleToy();

// Presses the buttons of these digits, without waiting for the circles.
void pressToyButtons(Player& player, std::string_view digits);

}  // namespace vaultlark::standin
