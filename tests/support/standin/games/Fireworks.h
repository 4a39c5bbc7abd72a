// The stand-ins of the fireworks.
#pragma once

#include "support/standin/RoomNotes.h"

namespace vaultlark::standin {

// Replaces the shared end scene by one that has a sky for them.
void writeFireworksEndScene(SceneBuilder& files);
// The letters show one to four dots.
Game letterFireworks();
Game courseFireworks();

}  // namespace vaultlark::standin
