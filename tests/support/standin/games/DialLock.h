// The dial lock's stand-in: three discs, each with a pointer and a button at its hub.
#pragma once

#include "support/standin/RoomNotes.h"

namespace vaultlark::standin {

Game dialLock(std::string name);

}  // namespace vaultlark::standin
