// The claw machine and the memory game that most rooms of the fourth series share.
#pragma once

#include "rooms/games/ClawMachine.h"

namespace vaultlark {

// The series' model of claw machine.
ClawSetup arcadeClaw(std::string_view answer);

// A member of each room that has both games.
class Arcade {
public:
    // For `initMiniGame`: attaches the game of that name, if it is one of the two.
    void setUp(MainScene& room, Node* game, const std::string& name);

private:
    int memoryStage_ = 0;
};

}  // namespace vaultlark
