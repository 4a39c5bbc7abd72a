// Effects that lie over the whole room, its interface included, and outlast its scenes. They take no touches.
#pragma once

#include "stage/scene/Node.h"

namespace vaultlark {

// A member of its room. The effect is made at the first call, when the interface is there to be covered, and
// then keeps running whether it shows or not.
class Overlay {
public:
    // Gives the effect, placed for a screen of that size, or none when its file doesn't load.
    using Maker = Node* (*)(Size screen);

    Overlay(Node& room, Maker make) : room_(room), make_(make) {}

    void setShown(bool shown);

private:
    Node& room_;
    // None once it has been tried.
    Maker make_;
    // Owned by the room.
    Node* effect_ = nullptr;
};

Node* newOldFilm(Size screen);
Node* newRain(Size screen);

}  // namespace vaultlark
