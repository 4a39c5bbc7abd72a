/*
 * Puts the test player straight into a room that a given factory or scene maker builds. While
 * launched, the road is also the navigator, so the room's ways out end in leave, which records
 * them and shows an empty scene instead. The calls go launch, open, start and, at the end, quit.
 */
#include "support/Road.h"

#include <fmt/core.h>

#include "engine/MainScene.h"
#include "stage/loading/SceneLoader.h"
#include "stage/render/Picture.h"
#include "stage/services/Files.h"
#include "support/Player.h"

namespace vaultlark {

DirectRoad::DirectRoad(Factory factory, std::string roomFolder)
    : factory_(std::move(factory)), roomFolder_(std::move(roomFolder)) {}

DirectRoad::DirectRoad(SceneMaker sceneMaker, std::string roomFolder)
    : sceneMaker_(std::move(sceneMaker)), roomFolder_(std::move(roomFolder)) {}

void DirectRoad::launch(Player& /*player*/) {
    // Registers the road by its address, so it has to stay alive until quit clears the navigator.
    setNavigator(this);
}

void DirectRoad::open(Player& /*player*/, const std::string& roomName) {
    files().setSearchPaths({"lobby", roomFolder_.empty() ? "res/" + roomName : roomFolder_});
    // Rooms share file names such as Pic01.plist, so what was cached under the earlier search
    // paths must go before the sheets are added.
    clearSceneFileCache();
    pictures().clear();
    for (const char* sheet : {"Pic01.plist", "Pic02.plist"}) {
        if (files().isFile(sheet)) pictures().addSheet(sheet);
    }
}

void DirectRoad::start(Player& /*player*/, const std::string& roomName) {
    // Each constructor sets just one of the two makers, and this test tells which.
    if (sceneMaker_) {
        Scene* scene = sceneMaker_(roomName);
        if (!scene) throw PlayError(fmt::format("The room {} can't be built", roomName));
        return director().replaceScene(scene);
    }
    MainScene* room = factory_(roomName);
    if (!room) throw PlayError(fmt::format("The room {} can't be built", roomName));
    room->setAppName(roomName);
    room->setIconName("icon.png");
    director().replaceScene(sceneWith(room));
}

void DirectRoad::quit() {
    setNavigator(nullptr);
}

void DirectRoad::openLoadingScene(const std::string& displayName, const std::string& iconName) {
    leave(fmt::format("loading {} {}", displayName, iconName));
}

void DirectRoad::openTitleScene(const std::string& roomName, const std::string& displayName,
                                const std::string& iconName) {
    leave(fmt::format("title {} {} {}", roomName, displayName, iconName));
}

void DirectRoad::openFeaturedRoom() {
    leave("featured");
}

void DirectRoad::leave(std::string exit) {
    exits_.push_back(std::move(exit));
    director().replaceScene(create<Scene>());
}

}  // namespace vaultlark
