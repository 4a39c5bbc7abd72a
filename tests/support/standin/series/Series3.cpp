#include "support/standin/RoomNotes.h"

namespace vaultlark::standin {

std::vector<RoomNotes> series3Notes() {
    return {};
}

}  // namespace vaultlark::standin
