// The keypad's stand-ins.
#pragma once

#include "support/standin/RoomNotes.h"

namespace vaultlark::standin {

Game doorKeypad();
Game remoteKeypad();

// Both press the keys of the digits, and nothing else.
Player& typeOnDoor(Player& player, std::string_view digits);
Player& typeOnRemote(Player& player, std::string_view digits);

}  // namespace vaultlark::standin
