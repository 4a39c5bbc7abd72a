// The one header that a room's file needs: the base class, the sheet and the way into the registry.
#pragma once

#include "engine/MainScene.h"
#include "rooms/common/RoomClass.h"
#include "rooms/common/RoomFrame.h"
#include "rooms/common/RoomSheet.h"

namespace vaultlark {

// The whole of a plain room's `setupStaticVars`: hands over the room data, and has the text cases, the
// interludes and the ending run when their nodes are shown. The sheet must outlive the room.
void install(MainScene& room, const RoomSheet& sheet);

template <class Room>
RoomClass rooms::describe() {
    const auto createScene = [](const std::string& appName) -> Scene* {
        if constexpr (requires { Room::createScene(appName); }) {
            return Room::createScene(appName);
        } else {
            return Room::createScene();
        }
    };
    return {Room::kSheet.name, []() -> MainScene* { return create<Room>(); }, createScene, &Room::kSheet};
}

}  // namespace vaultlark
