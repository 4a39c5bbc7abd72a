// What the lobby's list holds: a cell for each room, two to a row, under a banner whose pages turn by
// themselves.
#pragma once

#include <functional>
#include <vector>

#include "lobby/RoomRecord.h"

namespace vaultlark {

class ScrollView;

using RecordListener = std::function<void(const RoomRecord&)>;

// Builds upwards from the bottom of the list's content, and returns the height used.
float fillRoomList(ScrollView& list, const std::vector<RoomRecord>& records, const RecordListener& tapped);

}  // namespace vaultlark
