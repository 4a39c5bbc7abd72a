// The picture puzzle's stand-in. The blocks show one to nine dots, in reading order when solved.
#pragma once

#include "support/standin/RoomNotes.h"

namespace vaultlark::standin {

Game picturePuzzle();

// The middle of that slot, on the screen.
Vec2 puzzleSlot(int column, int row);

}  // namespace vaultlark::standin
