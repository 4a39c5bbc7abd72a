#include "support/standin/RoomNotes.h"

namespace vaultlark::standin {

std::vector<RoomNotes> series8Notes() {
    return {};
}

}  // namespace vaultlark::standin
