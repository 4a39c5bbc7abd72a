// The overlays' stand-ins.
#pragma once

#include "support/standin/RoomNotes.h"

namespace vaultlark::standin {

// A scene that is seen as an old film.
Game oldFilm();
// A lock, which stops the rain while it is open. Its key "unlock" closes it by script.
Game rain();

}  // namespace vaultlark::standin
