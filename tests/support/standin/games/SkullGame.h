// The skull game's stand-in. A skull is a white or a green block, with a yellow rim while it is selected.
#pragma once

#include "support/standin/RoomNotes.h"

namespace vaultlark::standin {

inline constexpr const char* kSkulls[] = {"s01_p03_skullA_i.png", "s01_p08_skullB_i.png",
                                          "s01_p07_skullC_i.png"};

Game skullGame();

// The shelf is wide enough for a slot 6, which the game does not have.
void tapSkullSlot(Player& player, std::size_t slot);

}  // namespace vaultlark::standin
