// The radar lock's stand-in.
#pragma once

#include "support/standin/RoomNotes.h"

namespace vaultlark::standin {

Game radarLock();

// Taps each button until its axis has that digit.
Player& setRadar(Player& player, std::string_view digits);

}  // namespace vaultlark::standin
