// Keeps one running game to a data folder. The folder itself is locked with `flock` for as long as the
// object lives, so nothing that stands in it can keep the lock from being taken or held; the system drops
// the lock when the process ends, however it ends, so a killed game never keeps the next one out. Where the
// file system can't lock a folder, a lock file in it serves instead.
#pragma once

#include <string>

namespace vaultlark {

class InstanceLock {
public:
    enum class State {
        Held,
        // Another running game holds it: this one must leave the folder alone.
        HeldElsewhere,
        // Logged. The game runs, and the save file's own lock, which the store takes at the start, keeps a
        // second game out of it.
        Unavailable,
    };

    // Makes the folder when it is missing.
    explicit InstanceLock(const std::string& folder);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    State state() const { return state_; }

private:
    bool take(int descriptor);

    int descriptor_ = -1;
    State state_ = State::Unavailable;
};

}  // namespace vaultlark
