// The code wheels' stand-in, whose digits are shown as dots.
#pragma once

#include "support/standin/RoomNotes.h"

namespace vaultlark::standin {

Game codeWheels();

}  // namespace vaultlark::standin
