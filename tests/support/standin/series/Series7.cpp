/*
 * Returns an empty list, since no room here needs notes.
 */
#include "support/standin/RoomNotes.h"

namespace vaultlark::standin {

std::vector<RoomNotes> series7Notes() {
    return {};
}

}  // namespace vaultlark::standin
