#include "support/standin/RoomNotes.h"

namespace vaultlark::standin {

std::vector<RoomNotes> series2Notes() {
    return {};
}

}  // namespace vaultlark::standin
