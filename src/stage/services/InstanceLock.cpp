#include "stage/services/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "stage/services/Log.h"

namespace vaultlark {
namespace {

constexpr const char* kLockFile = "running.lock";
// Never through a link planted in the lock file's place, which could point the lock, or the file it makes,
// anywhere; and never waiting on a pipe that stands there.
constexpr int kOpenFlags = O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
constexpr int kReadOnlyFlags = O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
constexpr mode_t kLockMode = 0600;

bool isLink(const std::string& path) {
    struct stat status {};
    return lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
}

// A link is replaced by the lock file itself; anything else that isn't a plain file is left for the player.
int openLockFile(const std::string& path) {
    int descriptor = open(path.c_str(), kOpenFlags, kLockMode);
    if (descriptor < 0 && errno == ELOOP && isLink(path)) {
        logFault("{}: a link stood in the place of the game's lock, and is replaced", path);
        if (unlink(path.c_str()) == 0 || errno == ENOENT)
            descriptor = open(path.c_str(), kOpenFlags, kLockMode);
    }
    // A lock taken before the folder was made read-only still keeps others out.
    if (descriptor < 0 && (errno == EACCES || errno == EROFS)) {
        const int reason = errno;
        descriptor = open(path.c_str(), kReadOnlyFlags);
        if (descriptor < 0) errno = reason;
    }
    if (descriptor < 0) return -1;
    struct stat status {};
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        close(descriptor);
        errno = EINVAL;
        return -1;
    }
    return descriptor;
}

}  // namespace

InstanceLock::InstanceLock(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const int opened = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (opened < 0) {
        logFault("{}: the data folder can't be opened to be locked: {}", folder, std::strerror(errno));
        return;
    }
    if (take(opened)) return;
    // Some network file systems lock only files that are open for writing.
    const std::string path = (std::filesystem::path(folder) / kLockFile).string();
    const int lockFile = openLockFile(path);
    if (lockFile < 0) {
        logFault(
            "{}: neither the data folder nor the game's lock file can be locked: {}; the save file's own lock "
            "keeps another copy of the game out",
            path, errno == EINVAL ? "not a regular file" : std::strerror(errno));
        return;
    }
    if (!take(lockFile)) logFault("{}: the game's lock can't be taken: {}", path, std::strerror(errno));
}

// Keeps the descriptor where it is locked. False, with errno set, where the lock can't be had at all.
bool InstanceLock::take(int descriptor) {
    if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
        descriptor_ = descriptor;
        state_ = State::Held;
        return true;
    }
    const int reason = errno;
    close(descriptor);
    errno = reason;
    if (reason != EWOULDBLOCK) return false;
    state_ = State::HeldElsewhere;
    return true;
}

InstanceLock::~InstanceLock() {
    if (descriptor_ >= 0) close(descriptor_);
}

}  // namespace vaultlark
