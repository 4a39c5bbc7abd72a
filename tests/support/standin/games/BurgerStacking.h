// The burger game's stand-in.
#pragma once

#include "support/standin/RoomNotes.h"

namespace vaultlark::standin {

Game burgerStacking();

// Taps the ingredients of these numbers, each once the one before it has landed.
void stackIngredients(Player& player, std::string_view ingredients);

}  // namespace vaultlark::standin
