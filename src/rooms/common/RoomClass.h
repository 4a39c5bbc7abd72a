// What the registry knows of a room class, without seeing the class itself.
#pragma once

#include <string>
#include <string_view>

namespace vaultlark {

class MainScene;
class Scene;
struct RoomSheet;

struct RoomClass {
    std::string_view name;
    // A new room, or none when its initialisation fails.
    MainScene* (*create)();
    // The class's own scene maker, which nothing in the game calls. Only the oldest rooms' takes the display
    // name; the others' leaves it empty.
    Scene* (*createScene)(const std::string& appName);
    const RoomSheet* sheet;
};

namespace rooms {

// Defined in Room.h, and instantiated by the last line of each room's file.
template <class Room>
RoomClass describe();

}  // namespace rooms
}  // namespace vaultlark
