// The stand-in of the temple bell: six strokes in two seconds, and a key that works once they are over.
#pragma once

#include "support/standin/RoomNotes.h"

namespace vaultlark::standin {

Game bellTimeline();

}  // namespace vaultlark::standin
