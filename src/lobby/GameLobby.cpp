#include "lobby/GameLobby.h"

#include <algorithm>

#include "bridge/XBridge.h"
#include "engine/LocalStringsManager.h"
#include "engine/Sound.h"
#include "engine/Windows.h"
#include "foundation/JsonValue.h"
#include "lobby/LaunchRoad.h"
#include "lobby/LobbyTexts.h"
#include "lobby/PopupLayer.h"
#include "lobby/RoomFiles.h"
#include "lobby/RoomList.h"
#include "stage/services/SettingsStore.h"
#include "stage/widgets/Button.h"
#include "stage/widgets/ScrollView.h"

namespace vaultlark {
namespace {

constexpr std::string_view kScrollOffsetKey = "lobby_scroll_offsetY";
constexpr std::string_view kHasJumpToLineKey = "kHasJumpToLine";
constexpr float kListBottom = 120;
constexpr float kListTopMargin = 230;

void wireLineButton(Node* ui) {
    auto* button = find<Button>(ui, "btn_line");
    if (!button) return;
    hide(button);
    show(find(ui, "line_dot"), !store().getBool(kHasJumpToLineKey));
    onTap(button, [] {
        store().setBool(kHasJumpToLineKey, true);
        XBridge::jumpToLine();
    });
}

void wireMenu(Node* ui) {
    auto* opener = find<Button>(ui, "btn_menu");
    if (!opener) return;
    Node* menu = find(ui, "menu_panel");
    onTap(opener, [menu] { show(menu); });
    onTap(find<Button>(menu, "btn_close"), [menu] { hide(menu); });
    onTap(find<Button>(menu, "btn_review"), XBridge::showReview);
    onTap(find<Button>(menu, "btn_bugreport"), XBridge::sendMail);
    // The lobby has no music of its own to start.
    dealSoundBtns(menu, {});
}

// A list that fits sits at the top and stays there.
void restoreScrollPosition(ScrollView& list, float contentHeight) {
    const Size view = list.contentSize();
    const float top = view.height - contentHeight;
    const bool scrolls = top <= 0;
    list.setTouchEnabled(scrolls);
    list.setInnerSize({view.width, std::max(contentHeight, view.height)});
    list.setInnerPosition({0, scrolls ? std::max(top, store().getFloat(kScrollOffsetKey, top)) : top});
}

}  // namespace

Scene* GameLobby::createScene() {
    return sceneWith(create<GameLobby>());
}

bool GameLobby::init() {
    LocalStringsManager::getInstance()->init(kLobbyTexts);
    useLobbyFiles();
    Node* root = addSceneFile(*this, "lobby_scene");
    updateScene(*builtInRecords());

    Node* ui = find(root, "ui_node");
    if (ui) ui->setContentSize(contentSize());
    wireLineButton(ui);
    wireMenu(ui);
    return true;
}

void GameLobby::onEnter() {
    XBridge::checkAndroidUpdate();
}

void GameLobby::updateScene(const JsonValue& records) {
    Node* area = find(this, "scene_panel");
    if (!area) return;
    area->setContentSize(contentSize());
    area->removeAllChildren();

    auto* list = create<ScrollView>();
    list->setContentSize({contentSize().width, contentSize().height - kListBottom - kListTopMargin});
    list->setPosition({0, kListBottom});
    list->setBackgroundColor({255, 249, 243});
    area->addChild(list);

    std::vector<RoomRecord> listed;
    for (const JsonValue* json : records.children()) listed.push_back(RoomRecord::read(*json));
    const float height =
        fillRoomList(*list, listed, [this](const RoomRecord& record) { onRoomCellTouched(record); });
    restoreScrollPosition(*list, height);
    setCurrentScroll(list);
}

void GameLobby::onRoomCellTouched(const RoomRecord& record) {
    constexpr std::string_view kPlace = "%s";
    std::string question = localText("wantplay");
    if (const auto at = question.find(kPlace); at != std::string::npos) {
        question.replace(at, kPlace.size(), record.displayName);
    }
    PopupLayer::popConfirm(*this, "", question, [this, record] { dealSceneInfo(record); });
}

void GameLobby::dealSceneInfo(const RoomRecord& record) {
    if (currentScroll_) {
        store().setFloat(kScrollOffsetKey, currentScroll_->innerPosition().y);
        store().flush();
    }
    if (record.kind == RecordKind::Link) {
        XBridge::popProductViewController(record.storeId);
    } else {
        launchRoom(record);
    }
}

}  // namespace vaultlark
