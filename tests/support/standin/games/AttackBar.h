// The attack bar's stand-in.
#pragma once

#include "support/standin/RoomNotes.h"

namespace vaultlark::standin {

Game attackBar();

}  // namespace vaultlark::standin
