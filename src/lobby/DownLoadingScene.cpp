#include "lobby/DownLoadingScene.h"

#include <algorithm>

#include "bridge/XBridge.h"
#include "lobby/LaunchRoad.h"
#include "lobby/StartScene.h"
#include "stage/scene/Director.h"
#include "stage/services/HttpClient.h"
#include "stage/services/Log.h"

namespace vaultlark {
namespace {

constexpr FixedText kAdviceLine{
    .en = "It will take a few minutes to download game data,\nPlease wait patiently ~",
    .zh = "下载游戏数据可能需要几分钟，\n请耐心等待~",
    .ja = "ゲームデータダウンロード中。\n数分かかりますが、しばらくお待ちください～"};

std::string& contentServer() {
    static std::string url;
    return url;
}

}  // namespace

Scene* DownLoadingScene::createScene(const std::string& roomName, const std::string& displayName,
                                     const std::string& archiveName, const std::string& iconName) {
    return sceneWith(create<DownLoadingScene>(roomName, displayName, archiveName, iconName));
}

void DownLoadingScene::setContentServer(std::string url) {
    if (!url.empty() && !url.ends_with('/')) url += '/';
    contentServer() = std::move(url);
}

DownLoadingScene::DownLoadingScene(std::string roomName, std::string displayName, std::string archiveName,
                                   std::string iconName)
    : WaitingScreen(std::move(displayName), std::move(iconName)),
      roomName_(std::move(roomName)),
      archiveName_(std::move(archiveName)),
      self_(this) {}

DownLoadingScene::~DownLoadingScene() = default;

void DownLoadingScene::onEnter() {
    build(kAdviceLine);
    downloadResources();
}

void DownLoadingScene::downloadResources() {
    if (contentServer().empty()) {
        logFault("Room \"{}\" is not installed, and there is no server to fetch it from: see --content-url",
                 roomName_);
    } else {
        incoming_ = IncomingRoom::prepare(roomName_, archiveName_);
    }
    if (!incoming_) {
        downloadFailed();
        return;
    }
    downloader_ = std::make_unique<Downloader>(
        contentServer() + asPathSegment(incoming_->archiveFileName()), incoming_->storagePath(),
        Downloader::Callbacks{
            .progress = [this](auto received, auto expected) { onDownloadProgress(received, expected); },
            .success = [this] { onDownloadSuccess(); },
            .error = [this](const auto& reason, auto culprit) { onDownloadError(reason, culprit); }});
}

std::optional<DownloadProgress> downloadProgress(std::int64_t received, std::int64_t expected) {
    if (expected <= 0) return std::nullopt;
    const float share = std::min(1.0F, static_cast<float>(received) / static_cast<float>(expected));
    return DownloadProgress{share, fmt::format("{:.2f}%", share * 100)};
}

void DownLoadingScene::onDownloadProgress(std::int64_t received, std::int64_t expected) {
    logTrace("{} {}", received, expected);
    const auto progress = downloadProgress(received, expected);
    if (!progress) return;
    postToScene([progress](auto& scene) { scene.showProgress(progress->share, progress->text); });
}

void DownLoadingScene::onDownloadSuccess() {
    logTrace("setOnFileTaskSuccess");
    switch (incoming_->unpack()) {
        case IncomingRoom::Outcome::Installed: return postToScene(&DownLoadingScene::enterDownloadedRoom);
        case IncomingRoom::Outcome::BadArchive: return postToScene(&DownLoadingScene::downloadFailed);
        case IncomingRoom::Outcome::DiskFault: return postToScene(&DownLoadingScene::storingFailed);
    }
}

void DownLoadingScene::onDownloadError(const std::string& reason, Downloader::Culprit culprit) {
    logFault("setOnTaskError: {}: {}", incoming_->archiveFileName(), reason);
    incoming_->discard();
    postToScene(culprit == Downloader::Culprit::Disk ? &DownLoadingScene::storingFailed
                                                     : &DownLoadingScene::downloadFailed);
}

void DownLoadingScene::postToScene(std::function<void(DownLoadingScene&)> step) {
    director().postToMainThread([self = self_, step = std::move(step)] {
        if (DownLoadingScene* scene = self.get()) step(*scene);
    });
}

void DownLoadingScene::enterDownloadedRoom() {
    useRoomFiles(incoming_->roomFolder());
    XBridge::hideNativeAD();
    director().replaceScene(StartScene::createScene(roomName_, displayName(), iconName()));
}

void DownLoadingScene::downloadFailed() {
    XBridge::hideNativeAD();
    returnToLobbyWithError();
}

void DownLoadingScene::storingFailed() {
    XBridge::hideNativeAD();
    returnToLobbyWithDiskError();
}

}  // namespace vaultlark
