// The candle sequence's stand-in.
#pragma once

#include "support/standin/RoomNotes.h"

namespace vaultlark::standin {

inline constexpr char kMatch[] = "s02_p03_match_i.png";

Game candleSequence();

}  // namespace vaultlark::standin
