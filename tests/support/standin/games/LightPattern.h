// The light pattern's stand-in.
#pragma once

#include "support/standin/RoomNotes.h"

namespace vaultlark::standin {

Game lightPattern();

}  // namespace vaultlark::standin
