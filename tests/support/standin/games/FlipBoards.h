// The flip boards' stand-in.
#pragma once

#include "support/standin/RoomNotes.h"

namespace vaultlark::standin {

Game flipBoards();

}  // namespace vaultlark::standin
