#include "support/standin/RoomNotes.h"

namespace vaultlark::standin {

std::vector<RoomNotes> series5Notes() {
    return {};
}

}  // namespace vaultlark::standin
