#include "lobby/RoomFiles.h"

#include <filesystem>

#include "engine/Windows.h"
#include "foundation/ZipArchive.h"
#include "stage/loading/SceneLoader.h"
#include "stage/render/Picture.h"
#include "stage/services/Files.h"
#include "stage/services/Log.h"
#include "stage/services/SettingsStore.h"

namespace vaultlark {
namespace {

constexpr const char* kLobbyFolder = "lobby";
// Anything shorter stands for "no archive name".
constexpr std::size_t kShortestArchiveName = 3;
// What one room may unpack to. The largest room is a few tens of megabytes.
constexpr const char* kUnpackLimitSetting = "unpackLimitMegabytes";
constexpr int kDefaultUnpackLimitMegabytes = 1024;
constexpr std::uint64_t kBytesPerMegabyte = std::uint64_t{1} << 20;

std::string downloadFolder() {
    return files().writablePath() + "games/";
}

std::string incomingFolder() {
    return files().writablePath() + "incoming/";
}

std::uint64_t unpackLimitBytes() {
    const int megabytes = store().getInt(kUnpackLimitSetting, kDefaultUnpackLimitMegabytes);
    return static_cast<std::uint64_t>(std::max(megabytes, 0)) * kBytesPerMegabyte;
}

// A file left where the room's folder belongs would keep the room out for good. Anything else that stands
// there is left alone, and the rename fails.
bool clearWayFor(const std::string& folder) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(folder, error))) return true;
    logFault("{}: a file stood in the room's place, and is replaced", folder);
    return removePath(folder);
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
    room.workFolder_ = incomingFolder() + roomName + "/";
    room.roomFolder_ = downloadFolder() + roomName;
    room.maxUnpackedBytes_ = unpackLimitBytes();
    room.discard();
    return room;
}

void IncomingRoom::clearAll() {
    removePath(incomingFolder());
}

IncomingRoom::Outcome IncomingRoom::unpack() const {
    const Outcome outcome = install();
    discard();
    return outcome;
}

IncomingRoom::Outcome IncomingRoom::install() const {
    // What was unpacked before a failure still lies there, so a disk that it has filled takes nothing more.
    ZipArchive archive(maxUnpackedBytes_);
    if (!archive.decompress(storagePath())) {
        const bool isDiskFault = archive.wasTooLarge() || !replaceFile(storagePath(), "probe");
        return isDiskFault ? Outcome::DiskFault : Outcome::BadArchive;
    }
    const std::string unpacked = workFolder_ + roomName_;
    if (!files().isFolder(unpacked)) {
        logFault("{}: the archive has no folder {}", archiveFileName_, roomName_);
        return Outcome::BadArchive;
    }
    const bool moved =
        createFolders(downloadFolder()) && clearWayFor(roomFolder_) && renamePath(unpacked, roomFolder_);
    return moved ? Outcome::Installed : Outcome::DiskFault;
}

void IncomingRoom::discard() const {
    removePath(workFolder_);
}

}  // namespace vaultlark
