// Stand-ins for the ways out of the rooms that end on the review buttons. The key "onward" clears the room.
#pragma once

#include "support/standin/RoomNotes.h"

namespace vaultlark::standin {

Game reviewScene(std::string name);
// A dialog that reveals the layout `door`, which leads to the review scene "s05".
Game dialogBeforeReview(std::string name, std::string door);
// The scene "s06", whose dialog reveals the buttons themselves.
Game dialogOnReviewScene();

}  // namespace vaultlark::standin
