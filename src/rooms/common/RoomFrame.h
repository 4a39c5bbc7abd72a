// What a room class has beyond `MainScene`: scene makers of its own, and in some rooms the last point of a
// finger. The registry makes rooms by `create`, so the scene makers are for trying a room out by itself.
#pragma once

#include "engine/MainScene.h"

namespace vaultlark {

// A room that remembers where a finger was at its last touch event. Only the drag puzzle reads it.
class LastPosRoom : public MainScene {
public:
    virtual Vec2 getLastPos() const { return lastPos_; }
    virtual void setLastPos(Vec2 point) { lastPos_ = point; }

private:
    Vec2 lastPos_;
};

// The base of a room class `Self`, through `Base`.
template <class Self, class Base = MainScene>
class RoomFrame : public Base {
public:
    // A new scene that holds a new room of the class; none when the room can't start.
    static Scene* createScene() { return sceneWith(create<Self>()); }
};

// The oldest rooms' base, whose scene maker also gives the room its display name.
template <class Self>
class NamedRoomFrame : public MainScene {
public:
    static Scene* createScene(const std::string& appName) {
        Self* room = create<Self>();
        if (room) room->setAppName(appName);
        return sceneWith(room);
    }
};

}  // namespace vaultlark
