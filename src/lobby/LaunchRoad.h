// From a room's record to its title scene, by way of a download when its files are missing.
#pragma once

#include "lobby/RoomRecord.h"

namespace vaultlark {

void launchRoom(const RoomRecord& record);

// Where every failure on the road ends: in a new lobby, under the network-error message.
void returnToLobbyWithError();
// The same for a download that the disk didn't take, which trying again later wouldn't help.
void returnToLobbyWithDiskError();

}  // namespace vaultlark
