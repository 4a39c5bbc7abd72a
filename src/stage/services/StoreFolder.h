// The settings store's file among the others of its folder: what stands at a path, and how a file is moved
// out of the way, with the files that SQLite keeps beside it, without changing a byte of any of them.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace vaultlark {

struct FileIdentity {
    dev_t device;
    ino_t inode;

    bool operator==(const FileIdentity&) const = default;
};

// What stands at a path, through a link.
struct FolderEntry {
    enum class Kind {
        Missing,
        File,
        // A folder, a pipe, a device or a socket: nothing that the store opens.
        Other,
        // It can't be looked at.
        Unknown,
    };
    Kind kind = Kind::Missing;
    std::optional<FileIdentity> identity = {};
    // The reason, when it can't be looked at.
    int error = 0;
};

FolderEntry entryAt(const std::string& path);
std::optional<FileIdentity> identityOf(const std::string& path);
// A file that can't be looked at is not known to have moved.
bool hasMoved(const std::string& path, const FileIdentity& known);

// The paths of its log, the log's index and its rollback journal, which belong to the database beside them.
std::vector<std::string> companionsOf(const std::string& database);

// The files that earlier repairs kept aside under the name with that ending ("settings.db.damaged",
// "settings.db.damaged-2", ...), newest first.
std::vector<std::string> filesKeptAside(const std::string& database, const std::string& ending);

// What is left at the path once its file has been moved aside.
enum class LeftAtPath {
    // The file itself, under both names, until something else is put there: so the path is never left empty.
    File,
    Nothing,
};

// Moves what stands at the path to the first free name with that ending, with the files beside it, and gives
// that name; none, logged, when it can't. A log that is the game's own is not the other file's, and stays.
std::optional<std::string> moveAside(const std::string& database, const std::string& ending,
                                     const std::optional<FileIdentity>& gamesLog, LeftAtPath left);

// Removes the log, its index and the journal beside the path, which would be read as a part of any file put
// there.
bool removeCompanions(const std::string& database);

}  // namespace vaultlark
