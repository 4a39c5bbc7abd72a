// The potion game's stand-in: a bottle that shakes at a failure, and keys that hand out the potions.
#pragma once

#include "support/standin/RoomNotes.h"

namespace vaultlark::standin {

inline constexpr char kBluePotion[] = "s04_p05_bluemedi_i.png";
inline constexpr char kGreenPotion[] = "s01_p01_3_greenmedi_i.png";
inline constexpr char kPurplePotion[] = "s03_p02_3_2_purplemedi_i.png";

Game potionGame();

}  // namespace vaultlark::standin
