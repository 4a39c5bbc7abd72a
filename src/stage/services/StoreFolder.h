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
    // Other is a folder, a pipe, a device or a socket: nothing that the store opens. Unknown can't be looked
    // at, for the reason in `error`.
    enum class Kind { Missing, File, Other, Unknown };
    Kind kind = Kind::Missing;
    std::optional<FileIdentity> identity = {};
    int error = 0;
};

FolderEntry entryAt(const std::string& path);
std::optional<FileIdentity> identityOf(const std::string& path);
// A file that can't be looked at is not known to have moved.
bool hasMoved(const std::string& path, const FileIdentity& known);

// The paths of its log, the log's index and its rollback journal, which belong to the database beside them.
std::vector<std::string> companionsOf(const std::string& database);

// The endings of the names that a file is kept aside under: one that was damaged, one that was not the
// game's own, and the game's values that it could not save as it ended.
inline constexpr const char* kDamagedEnding = ".damaged";
inline constexpr const char* kForeignEnding = ".foreign";
inline constexpr const char* kUnsavedEnding = ".unsaved";

// The files kept aside under the name with that ending ("settings.db.damaged", "settings.db.damaged-2", ...),
// newest first. The game numbers them as it keeps them, each past the highest, so the order is the game's
// own, whatever their times; a folder that can't be listed still yields them, looked up by name.
std::vector<std::string> filesKeptAside(const std::string& database, const std::string& ending);
// The kept name that is already a second name of what stands at the path, if one is.
std::optional<std::string> keptNameOf(const std::string& database);

// Gives what stands at the path, with the files beside it, a kept name with that ending, newer than all
// others, or the one that it already has, or that of a kept copy of the same bytes, and gives that name;
// none, logged, when it can't. The file stays at the path too until another is put there, so the path is
// never left empty; the files beside it go, but for a log of the game's own, which is not the other file's.
std::optional<std::string> moveAside(const std::string& database, const std::string& ending,
                                     const std::optional<FileIdentity>& gamesLog);

// The name with that ending past the highest that stands.
std::string newKeptName(const std::string& database, const std::string& ending);

// Removes the log, index and journal beside the path, which would be read as part of any file put there.
bool removeCompanions(const std::string& database);

}  // namespace vaultlark
