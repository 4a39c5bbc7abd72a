// From a room's record to its title scene, by way of a download when its files are missing.
#pragma once

#include "lobby/RoomRecord.h"

namespace vaultlark {

void launchRoom(const RoomRecord& record);

// Where every failure on the road ends: in a new lobby, under the network-error message.
void returnToLobbyWithError();

}  // namespace vaultlark
