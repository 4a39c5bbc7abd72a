// The drag puzzle's stand-in.
#pragma once

#include "support/standin/RoomNotes.h"

namespace vaultlark::standin {

Game dragPuzzle();

}  // namespace vaultlark::standin
