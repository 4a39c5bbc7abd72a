// The bell lock's stand-in.
#pragma once

#include "support/standin/RoomNotes.h"

namespace vaultlark::standin {

Game bellLock();

// Takes the middle bell and hangs it.
void hangBell(Player& player);
void ringBells(Player& player, std::string_view digits);

}  // namespace vaultlark::standin
