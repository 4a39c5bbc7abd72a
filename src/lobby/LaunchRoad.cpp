#include "lobby/LaunchRoad.h"

#include "lobby/DownLoadingScene.h"
#include "lobby/GameLobby.h"
#include "lobby/RoomFiles.h"
#include "lobby/StartScene.h"
#include "stage/scene/Director.h"
#include "stage/services/Device.h"
#include "stage/services/FixedText.h"

namespace vaultlark {
namespace {

constexpr FixedText kNetworkError{.en = "Network error ... Please try again later",
                                  .zh = "网络错误...请稍后再试",
                                  .ja = "ネットワークエラー...後でやり直してください",
                                  .ko = "네트워크 고장이 나서 좀 이따가 다시 시도 해보세요."};

constexpr FixedText kDiskError{
    .en = "The room could not be stored. Please check that the disk has free space and can be written to.",
    .zh = "无法保存游戏数据。请确认磁盘有剩余空间并且可以写入。",
    .ja = "ゲームデータを保存できませんでした。ディスクの空き容量と書き込み権限を確認してください。",
    .ko = "게임 데이터를 저장하지 못했습니다. 디스크의 여유 공간과 쓰기 권한을 확인해 주세요."};

void returnToLobbySaying(const FixedText& message) {
    showMessageBox(byLanguage(message), "");
    director().replaceScene(GameLobby::createScene());
}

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
    returnToLobbySaying(kNetworkError);
}

void returnToLobbyWithDiskError() {
    returnToLobbySaying(kDiskError);
}

}  // namespace vaultlark
