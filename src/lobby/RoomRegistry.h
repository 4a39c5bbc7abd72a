// Every room that has a class of its own. Any other room is run from its data file.
#pragma once

#include <span>
#include <string_view>

#include "rooms/common/RoomClass.h"

namespace vaultlark {

class RoomRegistry {
public:
    static std::span<const RoomClass> all();
    // The class of exactly that name, or none.
    static const RoomClass* find(std::string_view name);
};

}  // namespace vaultlark
