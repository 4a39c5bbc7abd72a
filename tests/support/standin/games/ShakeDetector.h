// The shake detector's stand-in. It has the nodes for both kinds of feedback.
#pragma once

#include "support/standin/RoomNotes.h"

namespace vaultlark::standin {

Game shakeDetector(std::string name);

// Two readings, as the space bar gives them.
void jolt();

}  // namespace vaultlark::standin
