// Keeps one running game to a data folder: one guard, taken before anything looks at the folder. The guard is
// the lock file in it, a plain file of the player's, whose `flock` the system drops with the process however
// it ends; the folder's own lock guards it where no lock file can be had, but only a folder no one else could
// read is one no one else can lock. What it holds, and every folder it makes, is the player's alone where the
// disk keeps modes. A start holding no guard doesn't play, unless nothing can write the folder.
#pragma once

#include <cerrno>
#include <optional>
#include <string>

#include "stage/services/StoreFolder.h"

namespace vaultlark {

class InstanceLock {
public:
    enum class State {
        Held,
        // Another running game holds it: this one must leave the folder alone.
        HeldElsewhere,
        // As must it where another program holds it, or a game whose lock file can't be had.
        HeldByUnknown,
        // Logged: no guard can be had, for what keeps it from the lock file (`fault`). Nor may it play.
        Unguarded,
        // Logged: the file system can lock nothing. The game runs, guarded by the save file's lock once held.
        Unavailable,
        // Logged: the folder can't be written, nor made, so no game can change it. The game runs unguarded.
        ReadOnly,
    };

    // Makes the folder, and those on the way to it, where they are missing.
    explicit InstanceLock(std::string folder);
    ~InstanceLock() { release(); }
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    State state() const { return state_; }
    // Why the lock file can't be held: EISDIR, ELOOP, EPERM (another's), EINVAL (not plain), or the disk's.
    int fault() const { return fault_; }
    static bool isTheDisks(int fault) { return fault == ENOLCK || fault == EOPNOTSUPP || fault == ENOSYS; }
    // Holds the folder now at the path and the lock file in it, made where missing and locked anew where they
    // were removed, moved or swapped since; false where someone else holds either.
    bool hold();

private:
    void lock();
    void release();

    std::string folder_;
    std::string lockFile_;
    std::optional<FileIdentity> lockedFolder_;
    int folderDescriptor_ = -1;
    int lockFileDescriptor_ = -1;
    State state_ = State::Held;
    int fault_ = 0;
};

// Whether another run of this very program holds SQLite's lock on the database, rather than another program.
// Closing a descriptor lets go of the process's own locks on the file, so only one that holds none may ask.
bool isHeldByAnotherGame(const std::string& database);

}  // namespace vaultlark
