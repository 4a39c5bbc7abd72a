// Into a room as a player gets there: through the real application, lobby and title scene.
#pragma once

#include <memory>

#include "lobby/AppEntry.h"
#include "support/Road.h"

namespace vaultlark {

class LobbyRoad : public Road {
public:
    explicit LobbyRoad(LaunchOptions options = {});

    void launch(Player& player) override;
    // Taps the room's cell and confirms. A room without a cell is launched as by the option --room.
    void open(Player& player, const std::string& roomName) override;
    // Taps start or continue, whichever the title scene offers.
    void start(Player& player, const std::string& roomName) override;
    void quit() override;

    AppEntry& application() const { return *application_; }

private:
    LaunchOptions options_;
    std::unique_ptr<AppEntry> application_;
};

}  // namespace vaultlark
