/*
 * Owns the application from launch to quit and takes a player through the lobby into a room;
 * launch comes first, since the other steps need its scenes.
 */
#include "support/LobbyRoad.h"

#include "lobby/LaunchRoad.h"
#include "support/Player.h"

namespace vaultlark {

LobbyRoad::LobbyRoad(LaunchOptions options) : options_(std::move(options)) {}

void LobbyRoad::launch(Player& player) {
    application_ = std::make_unique<AppEntry>(options_);
    application_->onLaunch();
    player.step();
}

void LobbyRoad::open(Player& player, const std::string& roomName) {
    if (player.sees(roomName)) {
        player.tap(roomName).tap("btn_confirm", Then::Hurry);
    } else {
        launchRoom(recordOf(roomName));
    }
    player.step();
}

void LobbyRoad::start(Player& player, const std::string& /*roomName*/) {
    // Button_1 goes first; btn_continue is tapped only when the player doesn't see it.
    player.tap(player.sees("Button_1") ? "Button_1" : "btn_continue");
}

void LobbyRoad::quit() {
    application_.reset();
}

}  // namespace vaultlark
