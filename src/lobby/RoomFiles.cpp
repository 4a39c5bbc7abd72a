#include "lobby/RoomFiles.h"

#include "engine/Windows.h"
#include "foundation/ZipArchive.h"
#include "stage/loading/SceneLoader.h"
#include "stage/render/Picture.h"
#include "stage/services/Files.h"
#include "stage/services/Log.h"

namespace vaultlark {
namespace {

constexpr const char* kLobbyFolder = "lobby";
// Anything shorter stands for "no archive name".
constexpr std::size_t kShortestArchiveName = 3;

std::string downloadFolder() {
    return files().writablePath() + "games/";
}

std::optional<std::string> existingFolder(const std::string& parent, const std::string& roomName) {
    if (!isPlainName(roomName) || !files().isFolder(parent + roomName)) return std::nullopt;
    return parent + roomName;
}

}  // namespace

std::optional<std::string> packagedFolderOf(const std::string& roomName) {
    return existingFolder(files().packagePath() + "res/", roomName);
}

std::optional<std::string> downloadedFolderOf(const std::string& roomName) {
    return existingFolder(downloadFolder(), roomName);
}

void removeDownloadedRoom(const std::string& roomName) {
    if (const auto folder = downloadedFolderOf(roomName)) removePath(*folder);
}

void useLobbyFiles() {
    files().setSearchPaths({kLobbyFolder});
}

void forgetRoomFiles() {
    pictures().clear();
    clearSceneFileCache();
}

void useRoomFiles(const std::string& folder) {
    files().setSearchPaths({kLobbyFolder, folder});
    addRoomSheets();
}

std::optional<IncomingRoom> IncomingRoom::prepare(const std::string& roomName,
                                                  const std::string& archiveName) {
    IncomingRoom room;
    room.roomName_ = roomName;
    room.archiveFileName_ = archiveName.size() < kShortestArchiveName ? roomName + ".zip" : archiveName;
    if (!isPlainName(roomName) || !isPlainName(room.archiveFileName_)) {
        logFault(R"(Room "{}" with archive "{}": not plain file names)", roomName, archiveName);
        return std::nullopt;
    }
    room.workFolder_ = files().writablePath() + "incoming/" + roomName + "/";
    room.roomFolder_ = downloadFolder() + roomName;
    room.discard();
    return room;
}

IncomingRoom::Outcome IncomingRoom::unpack() const {
    const Outcome outcome = install();
    discard();
    return outcome;
}

IncomingRoom::Outcome IncomingRoom::install() const {
    // What was unpacked before a failure still lies there, so a disk that it has filled takes nothing more.
    if (!ZipArchive().decompress(storagePath()))
        return replaceFile(storagePath(), "probe") ? Outcome::BadArchive : Outcome::DiskFault;
    const std::string unpacked = workFolder_ + roomName_;
    if (!files().isFolder(unpacked)) {
        logFault("{}: the archive has no folder {}", archiveFileName_, roomName_);
        return Outcome::BadArchive;
    }
    const bool moved = createFolders(downloadFolder()) && renamePath(unpacked, roomFolder_);
    return moved ? Outcome::Installed : Outcome::DiskFault;
}

void IncomingRoom::discard() const {
    removePath(workFolder_);
}

}  // namespace vaultlark
