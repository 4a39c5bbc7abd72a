// Keeps one running game to a data folder: one guard, taken before anything looks at the folder, whatever the
// folder. The folder is locked with `flock`, so nothing in it can keep the lock from being taken or held, and
// the system drops it with the process, however it ends. Wherever the folder can't be locked, for any reason,
// the lock file in it is the guard; it is held beside the folder's lock too, so that a start kept out can
// tell the game from another program that locks the folder. Every folder that it makes is the player's alone.
#pragma once

#include <optional>
#include <string>
#include <utility>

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
        // Logged. The game runs, and the save file's own lock, taken at the start, keeps a second game out.
        Unavailable,
    };

    // Makes the folder, and those on the way to it, where they are missing.
    explicit InstanceLock(std::string folder) : folder_(std::move(folder)) { lock(); }
    ~InstanceLock() { release(); }
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    State state() const { return state_; }
    // Holds the folder that stands at the path now: made where it is missing, and locked anew where it was
    // removed, moved or swapped since it was locked. False where someone else holds it.
    bool hold();

private:
    void lock();
    void release();

    std::string folder_;
    std::optional<FileIdentity> lockedFolder_;
    int folderDescriptor_ = -1;
    int lockFileDescriptor_ = -1;
    State state_ = State::Unavailable;
};

}  // namespace vaultlark
