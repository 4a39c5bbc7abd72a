// The throwing game's stand-in.
#pragma once

#include "support/standin/RoomNotes.h"

namespace vaultlark::standin {

Game throwingGame();

// Hits the first so many targets as they show up.
void hitTargets(Player& player, int count);

}  // namespace vaultlark::standin
