// Six slots, in which the skulls from the bag are laid and then moved about until they stand in the right
// order. An arrangement has a digit for each slot: the kind of its skull, or "9".
#pragma once

#include <optional>

#include "rooms/games/MiniGame.h"

namespace vaultlark {

class Layout;

class SkullGame : public MiniGame {
public:
    // The selected slot belongs to the room, since it outlasts the pop-up.
    using RoomState = std::optional<int>;

    SkullGame(Opening opening, RoomState* moveGameIndex);

private:
    void start() override;
    // The arrangement before any move: the skulls laid so far, from the left.
    std::string getSkullPWD() const;
    void redrawsMoveGame();
    void onSkullGameTouched(int slot);
    bool laySelectedItem();
    void commitMove();

    std::optional<int>& selected_;
    Layout* panel_;
    std::vector<Layout*> slots_;
    std::string arrangement_;
};

}  // namespace vaultlark
