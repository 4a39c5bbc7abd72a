// Where a room's files lie, in the package or among the downloads, and which of them the game sees.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace vaultlark {

// Room names go into paths, so each function that takes one gives none or false unless it is a plain name.

std::optional<std::string> packagedFolderOf(const std::string& roomName);
// Exists only once the room has been unpacked whole.
std::optional<std::string> downloadedFolderOf(const std::string& roomName);
void removeDownloadedRoom(const std::string& roomName);

// Leaves only the lobby's files on the search paths.
void useLobbyFiles();
// Forgets what the last room left in the caches: all rooms use the same file names.
void forgetRoomFiles();
// Searches the lobby's folder and then this one, and loads the room's sprite sheets.
void useRoomFiles(const std::string& folder);

// A room on its way into the download folder. It is fetched and unpacked in a private folder and moved into
// place in one step, so it is either whole or absent, and its archive reaches no other room's files.
class IncomingRoom {
public:
    enum class Outcome { Installed, BadArchive, DiskFault };

    // Clears what an earlier try left. On the main thread, as it reads the settings.
    static std::optional<IncomingRoom> prepare(const std::string& roomName, const std::string& archiveName);
    // What a kill during an unpacking left; at start, before any download. No other game can be fetching
    // there, as the program keeps one running game to a data folder.
    static void clearAll();

    const std::string& archiveFileName() const { return archiveFileName_; }
    std::string storagePath() const { return workFolder_ + archiveFileName_; }
    const std::string& roomFolder() const { return roomFolder_; }

    // These two may run on any thread.
    Outcome unpack() const;
    void discard() const;

private:
    Outcome install() const;

    std::string roomName_;
    std::string archiveFileName_;
    std::string workFolder_;
    std::string roomFolder_;
    std::uint64_t maxUnpackedBytes_ = 0;
};

}  // namespace vaultlark
