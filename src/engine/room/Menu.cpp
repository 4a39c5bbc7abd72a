// The room's menu: the way home, the restart, the sound switches and the links to the shell.
#include "bridge/XBridge.h"
#include "engine/MainScene.h"
#include "engine/Navigator.h"
#include "engine/SettingsKeys.h"
#include "engine/Sound.h"
#include "engine/Windows.h"
#include "stage/services/SettingsStore.h"
#include "stage/widgets/Button.h"

namespace vaultlark {
namespace {

constexpr FixedText kHomeQuestion{.en = "Return to the game selection screen.",
                                  .zh = "退出遊戲返回首頁",
                                  .ja = "プレイ中のゲームを中断し、ゲーム選択画面に戻ります。"};

bool isFeaturedRoomCleared() {
    return store().getInt(roomKey(kFeaturedRoomName, keys::kGameState)) == kGameCleared;
}

// The button shows its warning; in an interface that has none, it acts at once.
void askFirst(Button* button, Node* warning, const Callback& withoutWarning) {
    onTap(button, warning ? [warning] { show(warning); } : withoutWarning);
}

void onMenuBackTouched(Node* menu, Node& root) {
    XBridge::showOrHideCenterAD(false);
    hide(menu);
    showNativeAdIn(&root);
}

void wireMenuPanel(Node& root, Node& ui) {
    Node* menu = find(&ui, "menu_panel");
    onTap(find<Button>(&ui, "btn_menu"), [menu] {
        XBridge::hideNativeAD();
        show(menu);
    });
    onTap(find<Button>(&ui, "btn_back"), [menu, &root] { onMenuBackTouched(menu, root); });
}

void wireShellLinks(Node& ui) {
    onTap(find<Button>(&ui, "btn_review"), XBridge::showReview);
    onTap(find<Button>(&ui, "btn_bugreport"), XBridge::sendMail);
    auto* moreGames = find<Button>(&ui, "btn_moregame");
    show(moreGames);
    onTap(moreGames, XBridge::showMoreGame);
}

}  // namespace

void MainScene::wireMenu(Node& root, Node& ui) {
    wireMenuPanel(root, ui);
    wireShellLinks(ui);
    if (auto* soundButton = find<Button>(&ui, "btn_ex_sound")) {
        onTap(soundButton, [this] { onSoundSwitchTouched(*this); });
    } else {
        dealSoundBtns(&ui);
    }

    Node* homeWarning = wireWarning(&ui, "home", kHomeQuestion, [this] { onHomeConfirmTouched(); });
    askFirst(find<Button>(&ui, "btn_home"), homeWarning, [this] { onHomeTouched(); });
    const Callback restart = [this] { onRoomResetConfirmTouched(); };
    askFirst(find<Button>(&ui, "btn_reset"), wireResetWarning(&ui, restart), restart);
}

void MainScene::onHomeTouched() {
    prepareToLeave();
    navigator().openLoadingScene(appName_, iconName_);
}

void MainScene::onHomeConfirmTouched() {
    if (isFeaturedRoomCleared()) return onHomeTouched();
    prepareToLeave();
    navigator().openFeaturedRoom();
}

void MainScene::onRoomResetConfirmTouched() {
    resetGame();
    prepareToLeave();
    navigator().openTitleScene(udName_, appName_, iconName_);
}

// The next screen may change the search paths, so waiting scripts run now, while the room's files are found.
void MainScene::prepareToLeave() {
    cutFadesShort();
    XBridge::showOrHideCenterAD(false);
}

}  // namespace vaultlark
