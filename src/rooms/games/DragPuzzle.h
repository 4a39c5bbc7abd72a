// A view to be searched by dragging. As in a telescope, it moves against the finger. There is nothing to win:
// what the player finds is a clue.
#pragma once

#include "rooms/games/MiniGame.h"

namespace vaultlark {

class Layout;

class DragPuzzle : public MiniGame {
public:
    explicit DragPuzzle(Opening opening);

private:
    void start() override;
    void onDragPanelTouched(const Touch& touch);

    Layout* touchArea_;
    Layout* view_;
};

}  // namespace vaultlark
