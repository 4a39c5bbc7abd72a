// The stand-in of a pop-up that plays its animation and then gives way to another.
#pragma once

#include "support/standin/RoomNotes.h"

namespace vaultlark::standin {

Game passAnimation();

}  // namespace vaultlark::standin
