// Fetches a missing room from the content server, unpacks it and opens its title scene.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "lobby/RoomFiles.h"
#include "lobby/WaitingScreen.h"
#include "stage/services/Downloader.h"

namespace vaultlark {

// How far a download has come: the bar's share, from 0 to 1, and its text, such as "37.50%".
struct DownloadProgress {
    float share;
    std::string text;
};

// None while the server hasn't said how large the archive is. More than it said counts as all of it.
std::optional<DownloadProgress> downloadProgress(std::int64_t received, std::int64_t expected);

class DownLoadingScene final : public WaitingScreen {
public:
    static Scene* createScene(const std::string& roomName, const std::string& displayName,
                              const std::string& archiveName, const std::string& iconName);
    // The address that archive names are appended to. While it is empty, every download fails.
    static void setContentServer(std::string url);

    DownLoadingScene(std::string roomName, std::string displayName, std::string archiveName,
                     std::string iconName);
    ~DownLoadingScene() override;

private:
    void onEnter() override;
    void downloadResources();

    // On the downloader's thread.
    void onDownloadProgress(std::int64_t received, std::int64_t expected);
    void onDownloadSuccess();
    void onDownloadError(const std::string& reason, Downloader::Culprit culprit);
    void postToScene(std::function<void(DownLoadingScene&)> step);

    void enterDownloadedRoom();
    void downloadFailed();
    void storingFailed();

    std::string roomName_;
    std::string archiveName_;
    std::optional<IncomingRoom> incoming_;
    WeakPtr<DownLoadingScene> self_;
    // Last, so that its thread has ended before the members it reads are gone.
    std::unique_ptr<Downloader> downloader_;
};

}  // namespace vaultlark
