// The gong's stand-in. Its pictures show one to four dots.
#pragma once

#include "support/standin/RoomNotes.h"

namespace vaultlark::standin {

Game gong();

}  // namespace vaultlark::standin
