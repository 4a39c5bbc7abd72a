/*
 * Brings the player into a room through the application's own launch, then starts play with
 * whichever start button the title scene shows.
 */
#include "support/TitleRoad.h"

#include "support/Player.h"

namespace vaultlark {

void TitleRoad::open(Player& player, const std::string& roomName) {
    application_.emplace(LaunchOptions{.room = roomName}).onLaunch();
    player.settle();
}

void TitleRoad::start(Player& player, const std::string& /*roomName*/) {
    player.tap(player.sees("btn_continue") ? "btn_continue" : "Button_1");
}

}  // namespace vaultlark
