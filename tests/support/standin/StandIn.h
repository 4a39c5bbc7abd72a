// Plain content for any room class, made from the room's own data, so that the room can be played without its
// real scenes. Stand-ins are never shipped.
//
// The first scene is a board of buttons:
//   "step_7"      spends a step's hint and answer. The steps lie on top of each other, the first on top.
//   "take_ITEM"   gives an item, in the same way. What a combination makes is not on offer.
//   "open_NAME"   shows a mini-game, an interlude or the node of a text case.
//   "exit"        leads to the ending, once every step is spent and every game won.
// All that the board leads to has a "btn_close" or, if it is a scene, a "back".
#pragma once

#include <string>
#include <vector>

#include "rooms/common/RoomSheet.h"
#include "support/SceneBuilder.h"

namespace vaultlark::standin {

class StandIn {
public:
    explicit StandIn(const RoomSheet& sheet);

    // A temporary folder with "lobby/" and the room's "res/NAME/".
    std::string packagePath() const { return package_.path(); }
    // The room's files, for a test that replaces one.
    SceneBuilder& files() { return files_; }
    // Writes a lasting copy of the package. Throws when it can't.
    void copyTo(const std::string& folder) const;

private:
    SceneBuilder files_;
    TempFolder package_;
};

// The items of the "take_" buttons, in order.
std::vector<std::string> itemsOnOffer(const RoomSheet& sheet);
// The trigger that counts a game's wins, and the requirement that the first one meets.
std::string winMark(const std::string& game);

}  // namespace vaultlark::standin
