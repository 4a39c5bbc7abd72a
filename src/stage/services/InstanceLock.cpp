#include "stage/services/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>

#include "stage/services/Log.h"

namespace vaultlark {
namespace {

constexpr const char* kLockFile = "running.lock";
// Never through a link in the lock file's place, which could point the lock, or the file it makes, anywhere;
// and never waiting on a pipe that stands there. What isn't a plain file is left for the player.
constexpr int kOpenFlags = O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
constexpr int kReadOnlyFlags = O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
constexpr mode_t kLockMode = 0600;
constexpr mode_t kFolderMode = 0700;

// What can't be made shows when the folder is opened.
void makeFolders(const std::string& folder) {
    std::filesystem::path made;
    for (const auto& part : std::filesystem::path(folder)) mkdir((made /= part).c_str(), kFolderMode);
}

// -1, with errno set, where there is no plain file to lock. A lock taken before the folder was made read-only
// still keeps others out.
int openLockFile(const std::string& path, int flags = kOpenFlags) {
    const int descriptor = open(path.c_str(), flags, kLockMode);
    if (descriptor < 0 && flags == kOpenFlags && (errno == EACCES || errno == EROFS))
        return openLockFile(path, kReadOnlyFlags);
    struct stat status {};
    if (descriptor < 0 || (fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode))) return descriptor;
    close(descriptor);
    errno = EINVAL;
    return -1;
}

// The descriptor, locked; -1, with it closed and errno set, where the lock can't be had.
int locked(int descriptor, int operation) {
    if (descriptor < 0 || flock(descriptor, operation | LOCK_NB) == 0) return descriptor;
    const int reason = errno;
    close(descriptor);
    errno = reason;
    return -1;
}

// A running game holds its lock file for as long as it holds the folder. The probe lets go at once.
bool isHeldByGame(const std::string& lockFile) {
    const int probe = locked(openLockFile(lockFile, kReadOnlyFlags), LOCK_SH);
    if (probe >= 0) close(probe);
    return probe < 0 && errno == EWOULDBLOCK;
}

}  // namespace

bool InstanceLock::hold() {
    const bool isKeptOut = state_ == State::HeldElsewhere || state_ == State::HeldByUnknown;
    if (isKeptOut || !lockedFolder_ || identityOf(folder_) != lockedFolder_) lock();
    return state_ == State::Held || state_ == State::Unavailable;
}

// The lock file tells the game apart, and is the guard wherever the folder can't be locked.
void InstanceLock::lock() {
    release();
    makeFolders(folder_);
    lockedFolder_ = identityOf(folder_);
    const std::string lockFile = (std::filesystem::path(folder_) / kLockFile).string();
    folderDescriptor_ = locked(open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC), LOCK_EX);
    if (folderDescriptor_ < 0 && errno == EWOULDBLOCK) {
        state_ = isHeldByGame(lockFile) ? State::HeldElsewhere : State::HeldByUnknown;
        return;
    }
    lockFileDescriptor_ = locked(openLockFile(lockFile), LOCK_EX);
    const bool isHeld = folderDescriptor_ >= 0 || lockFileDescriptor_ >= 0;
    if (isHeld || errno == EWOULDBLOCK) {
        state_ = isHeld ? State::Held : State::HeldElsewhere;
        return;
    }
    state_ = State::Unavailable;
    logFault(
        "{}: neither the data folder nor this lock file can be locked: {}; the save file's own lock keeps "
        "another copy of the game out",
        lockFile, errno == EINVAL ? "not a regular file" : std::strerror(errno));
}

void InstanceLock::release() {
    for (int* descriptor : {&folderDescriptor_, &lockFileDescriptor_})
        if (*descriptor >= 0) close(std::exchange(*descriptor, -1));
}

}  // namespace vaultlark
