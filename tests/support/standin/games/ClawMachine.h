// The claw machine's stand-in. It has the nodes of every variant.
#pragma once

#include "support/standin/RoomNotes.h"

namespace vaultlark::standin {

Game clawMachine(std::string name, std::string answer, float clawRestY,
                 std::vector<std::string> requirements = {});

// Presses the direction buttons of the digits.
void steerClaw(Player& player, std::string_view route);

}  // namespace vaultlark::standin
