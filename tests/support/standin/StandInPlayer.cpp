#include "support/standin/StandInPlayer.h"

#include "foundation/JsonValue.h"
#include "lobby/RoomRegistry.h"
#include "stage/widgets/Layout.h"
#include "support/LobbyRoad.h"

namespace vaultlark::standin {
namespace {

// A minute.
constexpr int kMostFramesToClose = 1800;

// An unknown room throws here, before any file is written.
const RoomSheet& sheetOf(const std::string& roomName) {
    const RoomClass* roomClass = RoomRegistry::find(roomName);
    if (!roomClass) throw PlayError(roomName + " is not in the registry");
    return *roomClass->sheet;
}

PlayerOptions withPackage(PlayerOptions options, std::string path) {
    // Replaces any package path that the caller has set.
    options.packagePath = std::move(path);
    return options;
}

}  // namespace

StandInPlayer::StandInPlayer(const std::string& roomName, PlayerOptions options)
    : StandInPlayer(sheetOf(roomName), std::move(options)) {}

StandInPlayer::StandInPlayer(const RoomSheet& sheet, PlayerOptions options)
    : StandIn(sheet),
      Player(std::make_shared<LobbyRoad>(), withPackage(std::move(options), packagePath())),
      sheet_(sheet) {}

StandInPlayer& StandInPlayer::enter() {
    open(std::string(sheet_.name)).start().skipOpening();
    return *this;
}

StandInPlayer& StandInPlayer::openGame(const std::string& name) {
    // A game on the first scene is on show already and has no "open_" key.
    if (name != sheet_.firstScene) tap("open_" + name, Then::Hurry).step();
    return *this;
}

StandInPlayer& StandInPlayer::returnToBoard() {
    // The board counts as reached only when the first scene is on top and the preview panel is
    // hidden. While neither key can be tapped, the loop just lets frames pass, up to the limit, so
    // that animations can end.
    for (int frame = 0; top().name() != sheet_.firstScene || room().getPreviewPanel()->isVisible(); ++frame) {
        if (frame == kMostFramesToClose) throw PlayError(top().name() + " can't be left");
        for (const char* way : {"btn_close", "back"}) {
            if (canTap(way)) tap(way, Then::Hurry);
        }
        step();
    }
    return *this;
}

int StandInPlayer::winsOf(const std::string& game) const {
    return room().getHadTriggers()->objectForKey(winMark(game))->as_int();
}

}  // namespace vaultlark::standin
