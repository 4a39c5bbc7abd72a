#include "support/standin/RoomNotes.h"

namespace vaultlark::standin {

std::vector<RoomNotes> series1Notes() {
    return {};
}

}  // namespace vaultlark::standin
