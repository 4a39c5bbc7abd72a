#include "lobby/LaunchRoad.h"

#include "engine/FixedText.h"
#include "lobby/DownLoadingScene.h"
#include "lobby/GameLobby.h"
#include "lobby/RoomFiles.h"
#include "lobby/StartScene.h"
#include "stage/scene/Director.h"
#include "stage/services/Device.h"

namespace vaultlark {
namespace {

constexpr FixedText kNetworkError{.en = "Network error ... Please try again later",
                                  .zh = "网络错误...请稍后再试",
                                  .ja = "ネットワークエラー...後でやり直してください",
                                  .ko = "네트워크 고장이 나서 좀 이따가 다시 시도 해보세요."};

std::optional<std::string> folderOf(const RoomRecord& record) {
    if (record.kind != RecordKind::DownloadOnly) {
        if (auto folder = packagedFolderOf(record.roomName)) return folder;
    }
    return downloadedFolderOf(record.roomName);
}

}  // namespace

void launchRoom(const RoomRecord& record) {
    forgetRoomFiles();
    if (const auto folder = folderOf(record)) {
        useRoomFiles(*folder);
        director().replaceScene(
            StartScene::createScene(record.roomName, record.displayName, record.iconName));
        return;
    }
    useLobbyFiles();
    director().replaceScene(DownLoadingScene::createScene(record.roomName, record.displayName,
                                                          record.archiveName, record.iconName));
}

void returnToLobbyWithError() {
    showMessageBox(byLanguage(kNetworkError), "");
    director().replaceScene(GameLobby::createScene());
}

}  // namespace vaultlark
