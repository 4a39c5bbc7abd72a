#include "support/standin/RoomNotes.h"

namespace vaultlark::standin {

std::vector<RoomNotes> series9Notes() {
    return {};
}

}  // namespace vaultlark::standin
