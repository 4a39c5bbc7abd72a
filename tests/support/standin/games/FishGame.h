// The fish game's stand-in. A fish is a coloured block, with a white middle while it is selected.
#pragma once

#include "support/standin/RoomNotes.h"

namespace vaultlark::standin {

Game fishGame();

// Fish are counted row by row, from the bottom left.
void tapFish(Player& player, const std::vector<std::size_t>& fish);

}  // namespace vaultlark::standin
