// The firework cannon's stand-in, whose shell flies for a second.
#pragma once

#include "support/standin/RoomNotes.h"

namespace vaultlark::standin {

inline constexpr char kFireworkShell[] = "s06_p03_1_1_shell_i.png";

Game fireworkCannon();

}  // namespace vaultlark::standin
