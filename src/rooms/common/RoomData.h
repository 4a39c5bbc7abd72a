// Derives from a sheet the JSON texts that the room engine reads.
#pragma once

#include <string>
#include <vector>

#include "rooms/common/RoomSheet.h"

namespace vaultlark {

// "1-3 3_1" gives "1", "2", "3" and "3_1".
std::vector<std::string> expandIds(IdList ids);

// The text key of a story line.
std::string storyKey(int number);

std::string localStringsOf(const RoomSheet& sheet);
std::string hintOrderOf(const RoomSheet& sheet);
std::string answerOrderOf(const RoomSheet& sheet);
std::string hintPicturesOf(const RoomSheet& sheet);
std::string startInfosOf(const RoomSheet& sheet);
// An array of [story line, colour flag] pairs.
std::string dialogListOf(List<DialogLine> lines);

}  // namespace vaultlark
