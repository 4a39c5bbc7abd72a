// The chess game's stand-in. Each target cell shows the letter of its chessman.
#pragma once

#include "support/Player.h"
#include "support/standin/RoomNotes.h"

namespace vaultlark::standin {

Game chessPlacement();

void tapChessCell(Player& player, Vec2 cell, Then then = Then::Settle);

}  // namespace vaultlark::standin
