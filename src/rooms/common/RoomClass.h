// What the registry knows of a room class, without seeing the class itself.
#pragma once

#include <string_view>

namespace vaultlark {

class MainScene;
struct RoomSheet;

struct RoomClass {
    std::string_view name;
    // A new room, or none when its initialisation fails.
    MainScene* (*create)();
    const RoomSheet* sheet;
};

namespace rooms {

// Defined in Room.h, and instantiated by the last line of each room's file.
template <class Room>
RoomClass describe();

}  // namespace rooms
}  // namespace vaultlark
