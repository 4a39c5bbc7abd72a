// The stand-ins of the fireworks.
#pragma once

#include "support/standin/RoomNotes.h"

namespace vaultlark::standin {

// The letters show one to four dots.
Game letterFireworks();
Game courseFireworks();

}  // namespace vaultlark::standin
