// The balance lock's stand-in.
#pragma once

#include "support/standin/RoomNotes.h"

namespace vaultlark::standin {

inline constexpr char kFeather[] = "s00_p03_yumao_i.png";

Game balanceLock();

// Taps the left pan for each "0" and the right pan for each "1".
void tapPans(Player& player, std::string_view digits);

}  // namespace vaultlark::standin
