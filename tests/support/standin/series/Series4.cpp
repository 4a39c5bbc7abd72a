#include "support/standin/RoomNotes.h"

namespace vaultlark::standin {

std::vector<RoomNotes> series4Notes() {
    return {};
}

}  // namespace vaultlark::standin
