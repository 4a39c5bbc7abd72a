// The test player, in a registered room on its stand-in.
//
//     StandInPlayer player("Police2022");
//     player.enter().openGame("s09_p02_3_game").tap("s09_p02_3_ring_0");
#pragma once

#include "support/Player.h"
#include "support/standin/StandIn.h"

namespace vaultlark::standin {

// The stand-in is a base so that its files exist before the player starts, and until it has quit.
class StandInPlayer : public StandIn, public Player {
public:
    explicit StandInPlayer(const std::string& roomName, PlayerOptions options = {});

    // From the title scene through the opening dialog to the board.
    StandInPlayer& enter();
    // Leaves the clock one frame after the opening.
    StandInPlayer& openGame(const std::string& name);
    // Closes whatever is open, as soon as it lets itself be closed.
    StandInPlayer& returnToBoard();
    // How often the game's script has run.
    int winsOf(const std::string& game) const;

    const RoomSheet& sheet() const { return sheet_; }

private:
    StandInPlayer(const RoomSheet& sheet, PlayerOptions options);

    const RoomSheet& sheet_;
};

}  // namespace vaultlark::standin
