// Stand-ins of what is only watched, for two seconds: the battle, and the movie that leads to the cinema's
// ending.
#pragma once

#include "support/standin/RoomNotes.h"

namespace vaultlark::standin {

// It has a key that works once the battle is over.
Game battleTimeline();
Game closingMovie();

}  // namespace vaultlark::standin
