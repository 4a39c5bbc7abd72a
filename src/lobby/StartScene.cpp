#include "lobby/StartScene.h"

#include "engine/MainScene.h"
#include "engine/SettingsKeys.h"
#include "engine/Sound.h"
#include "engine/Windows.h"
#include "lobby/LaunchRoad.h"
#include "lobby/LoadingScene.h"
#include "lobby/RoomFiles.h"
#include "lobby/RoomRegistry.h"
#include "lobby/RoomsCommon.h"
#include "stage/scene/Director.h"
#include "stage/services/Log.h"
#include "stage/services/SettingsStore.h"
#include "stage/widgets/Button.h"

namespace vaultlark {
namespace {

constexpr FixedText kTitlePicture{
    .en = "img/ui/launch_en_bg.jpg", .zh = "img/ui/launch_cn2_bg.jpg", .ja = "img/ui/launch_jp_bg.jpg"};
// Every room has its own, so it is also the sign that the room's folder is whole.
constexpr std::string_view kContinuePicture = "img/ui/launch_continue_btn.png";
constexpr Size kHomeButtonSize{120, 120};
constexpr Vec2 kHomeButtonFromTopLeft{25, -140};

// The generic room stands in for a name without a class, and for a class that can't be made.
MainScene* makeRoom(const std::string& name) {
    const RoomClass* roomClass = RoomRegistry::find(name);
    MainScene* room = roomClass ? roomClass->create() : nullptr;
    return room ? room : RoomsCommon::create(name);
}

void markStarted(const std::string& roomName) {
    const std::string key = roomKey(roomName, keys::kGameState);
    if (store().getInt(key) == kGameCleared) return;
    store().setInt(key, kGameStarted);
    store().flush();
}

}  // namespace

Scene* StartScene::createScene(const std::string& roomName, const std::string& displayName,
                               const std::string& iconName) {
    return sceneWith(create<StartScene>(roomName, displayName, iconName));
}

StartScene::StartScene(std::string roomName, std::string displayName, std::string iconName)
    : roomName_(std::move(roomName)), displayName_(std::move(displayName)), iconName_(std::move(iconName)) {}

bool StartScene::init() {
    root_ = addSceneFile(*this, "gamestart");
    // Dealt with on entering, when the scene can be replaced.
    if (!root_) return true;

    addHomeButton();
    setPicture(root_, "bg", byLanguage(kTitlePicture));
    Node* warning = wireResetWarning(root_, [this] { onResetConfirmTouched(); });
    onTap(find<Button>(root_, "btn_restart"), [warning] { show(warning); });
    onTap(find<Button>(root_, "btn_continue"), [this] { onContinueTouched(); });
    onTap(find<Button>(root_, "Button_1"), [this] { onStartTouched(); });
    return true;
}

void StartScene::addHomeButton() {
    auto* button = create<Button>(pictures().file("img/ui/btn_backhome.png"));
    button->setName("btn_backhome");
    button->setContentSize(kHomeButtonSize);
    button->setAnchor({0, 1});
    button->setPosition(Vec2{0, root_->contentSize().height} + kHomeButtonFromTopLeft);
    onTap(button, [this] { onTitleHomeTouched(); });
    root_->addChild(button);
}

void StartScene::onEnter() {
    const Picture continuePicture = pictures().file(kContinuePicture);
    if (!root_ || !continuePicture) {
        giveUpOnRoom();
        return;
    }
    const bool started = store().getBool(continueKey());
    auto* continueButton = find<Button>(root_, "btn_continue");
    if (continueButton) continueButton->setPicture(continuePicture);
    show(continueButton, started);
    show(find(root_, "btn_restart"), started);
    show(find(root_, "Button_1"), !started);

    restoreMusicVolume();
    playBackgroundMusic();
}

// Without its broken copy, the next tap in the lobby fetches the room again.
void StartScene::giveUpOnRoom() {
    logFault("Room \"{}\": its files are incomplete", roomName_);
    removeDownloadedRoom(roomName_);
    returnToLobbyWithError();
}

void StartScene::onTitleHomeTouched() {
    director().replaceScene(LoadingScene::createScene(displayName_, iconName_));
}

void StartScene::onStartTouched() {
    store().setBool(continueKey(), true);
    store().flush();
    startGame(false);
}

void StartScene::startGame(bool reset) {
    MainScene* room = makeRoom(roomName_);
    if (room && reset) {
        // Only a room knows its first scene, and it reads its saved game as it is made: hence two.
        room->resetGame();
        room = makeRoom(roomName_);
    }
    if (!room) {
        returnToLobbyWithError();
        return;
    }
    room->setAppName(displayName_);
    room->setIconName(iconName_);
    markStarted(roomName_);
    director().replaceScene(sceneWith(room));
}

std::string StartScene::continueKey() const {
    return "kSSContinue" + roomName_;
}

}  // namespace vaultlark
