// The boss fight's stand-in.
#pragma once

#include "support/standin/RoomNotes.h"

namespace vaultlark::standin {

// Winning it ends the room, so it is won on the way out: a scene that opens the fight.
Game bossFight();
Game wayPastTheBoss();

// Taps the heroes of these numbers, each as soon as the fight allows it.
void attackWith(Player& player, std::string_view heroes);

}  // namespace vaultlark::standin
