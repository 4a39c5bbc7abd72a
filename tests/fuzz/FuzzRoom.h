// A data-file room on the real shared interface, in which any touch may be tried at any moment.
#pragma once

#include "support/Player.h"

namespace vaultlark {

// They are all alike: the spots "x", "y" and "z", a "code_panel" with the keys "a0" to "a4" (two images, two
// texts and a button), a "code_panel_ex" with "b0" to "b4" and a confirm button, the images "lid" and "door",
// a closing dialog, and the animations "open" and "shut".
inline constexpr const char* kFuzzScenes[] = {"s00", "s01", "p01", "p02_onceAction"};

class FuzzRoom {
public:
    // `prepare` is given each new room, before it shows.
    FuzzRoom(std::string_view dataFile, std::function<void(MainScene&)> prepare);

    // "wait", "restart", an item of the bag, or else the name of a node to tap over. Only a frame passes, so
    // the next move comes in mid-animation.
    void play(const std::string& move);

private:
    Player player_;
};

}  // namespace vaultlark
