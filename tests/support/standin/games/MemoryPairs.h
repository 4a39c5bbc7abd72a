// The memory pairs' stand-in. A card's face shows as many dots as its number, plus one.
#pragma once

#include "support/standin/RoomNotes.h"

namespace vaultlark::standin {

Game memoryPairs();

}  // namespace vaultlark::standin
