#include "lobby/LoadingScene.h"

#include "bridge/XBridge.h"
#include "lobby/GameLobby.h"
#include "stage/actions/Actions.h"
#include "stage/scene/Director.h"

namespace vaultlark {
namespace {

constexpr float kWaitSeconds = 3;
constexpr FixedText kLoadingLine{.en = "Loading......\nPlease wait patiently ~",
                                 .zh = "Loading......\n请耐心等待~",
                                 .ja = "Loading......\n数分かかりますが、しばらくお待ちください～"};

void returnToLobby() {
    XBridge::hideNativeAD();
    director().replaceScene(GameLobby::createScene());
}

}  // namespace

Scene* LoadingScene::createScene(const std::string& displayName, const std::string& iconName) {
    return sceneWith(create<LoadingScene>(displayName, iconName));
}

LoadingScene::LoadingScene(std::string displayName, std::string iconName)
    : WaitingScreen(std::move(displayName), std::move(iconName)) {}

void LoadingScene::onEnter() {
    build(kLoadingLine);
    hideProgress();
    runAction(act::after(kWaitSeconds, returnToLobby));
}

}  // namespace vaultlark
