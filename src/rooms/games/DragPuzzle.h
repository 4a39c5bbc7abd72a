// A view to be searched by dragging. As in a telescope, it moves against the finger. There is nothing to win:
// what the player finds is a clue.
#pragma once

#include "rooms/games/MiniGame.h"

namespace vaultlark {

class Layout;
class LastPosRoom;

class DragPuzzle : public MiniGame {
public:
    // The room keeps the finger's last point from one touch event to the next.
    DragPuzzle(Opening opening, LastPosRoom* finger);

private:
    void start() override;
    void onDragPanelTouched(const Touch& touch);

    LastPosRoom& finger_;
    Layout* touchArea_;
    Layout* view_;
};

}  // namespace vaultlark
