#include "stage/services/InstanceLock.h"

#include <fcntl.h>
#include <fmt/core.h>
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
// and never waiting on a pipe that stands there. What isn't a plain file of the player's stays as it is.
constexpr int kOpenFlags = O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
constexpr int kReadOnlyFlags = O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;

// What can't be made shows when the folder is opened.
void makeFolders(const std::string& folder) {
    std::filesystem::path made;
    for (const auto& part : std::filesystem::path(folder)) mkdir((made /= part).c_str(), 0700);
}

// -1, with errno set, where there is no plain file of the player's to lock; EPERM for another user's, even
// one that can't be opened. A lock taken before the folder was made read-only still keeps others out.
int openLockFile(const std::string& path, int flags = kOpenFlags) {
    const int descriptor = open(path.c_str(), flags, 0600);
    if (descriptor < 0 && flags == kOpenFlags && (errno == EACCES || errno == EROFS))
        return openLockFile(path, kReadOnlyFlags);
    struct stat status {};
    const bool isSeen = descriptor >= 0 ? fstat(descriptor, &status) == 0 : lstat(path.c_str(), &status) == 0;
    const bool isPlain = isSeen && S_ISREG(status.st_mode);
    if (isPlain && status.st_uid == geteuid()) return descriptor;
    if (descriptor >= 0) close(descriptor);
    if (isPlain || descriptor >= 0) errno = isPlain ? EPERM : EINVAL;
    return -1;
}

// Made the player's alone once held, but on a disk that keeps no modes (exFAT, NTFS) or can't be written.
void claim(int descriptor, const std::string& path) {
    struct stat status {};
    // Then others can open it to lock it: a folder is opened to read, a file to read or write.
    const auto isOpen = [&] { return (status.st_mode & (S_ISDIR(status.st_mode) ? 0044 : 0066)) != 0; };
    if (descriptor < 0 || fstat(descriptor, &status) != 0 || !isOpen()) return;
    if (fchmod(descriptor, status.st_mode & 0700) != 0 || (fstat(descriptor, &status) == 0 && isOpen()))
        logFault("{}: this disk keeps others' rights on it, so they could lock it too", path);
}

// The descriptor, locked; -1, with it closed and errno set, where the lock can't be had.
int locked(int descriptor, int operation) {
    if (descriptor < 0 || flock(descriptor, operation | LOCK_NB) == 0) return descriptor;
    const int reason = errno;
    close(descriptor);
    errno = reason;
    return -1;
}

std::string_view reasonOf(int error) {
    return error == EPERM                      ? "another user's"
           : error == EINVAL || error == ELOOP ? "not a plain file"
                                               : std::strerror(error);
}

// What a start may do, from why it can't hold the lock file and why the folder's lock counts for nothing.
InstanceLock::State stateOf(int lockFileFault, int folderFault) {
    using enum InstanceLock::State;
    if (lockFileFault == 0 || (folderFault == 0 && lockFileFault != EWOULDBLOCK)) return Held;
    if (lockFileFault == EWOULDBLOCK) return HeldElsewhere;
    // No lock file stands where none can be made: nor can anything else in the folder, by any game.
    if (lockFileFault == ENOENT) return ReadOnly;
    return InstanceLock::isTheDisks(lockFileFault) && InstanceLock::isTheDisks(folderFault) ? Unavailable
                                                                                            : Unguarded;
}

}  // namespace

// A start may find the folder locked between another start's two locks, so it looks again for a while.
InstanceLock::InstanceLock(std::string folder) : folder_(std::move(folder)) {
    lock();
    for (int tries = 1; state_ == State::HeldByUnknown && tries < 20; ++tries, lock()) usleep(10'000);
}

// A lock file removed or swapped since, as a start that no guard keeps out may do, keeps no one out.
bool InstanceLock::hold() {
    struct stat held {};
    struct stat there {};
    const bool isLockFileMoved =
        lockFileDescriptor_ >= 0 && fstat(lockFileDescriptor_, &held) == 0 &&
        (lstat(lockFile_.c_str(), &there) != 0 || there.st_ino != held.st_ino || there.st_dev != held.st_dev);
    const bool isKeptOut = state_ != State::Held && state_ != State::Unavailable;
    if (isKeptOut || isLockFileMoved || !lockedFolder_ || identityOf(folder_) != lockedFolder_) lock();
    return state_ == State::Held || state_ == State::Unavailable || state_ == State::ReadOnly;
}

void InstanceLock::lock() {
    const State before = std::exchange(state_, State::Held);
    release();
    makeFolders(folder_);
    lockedFolder_ = identityOf(folder_);
    lockFile_ = (std::filesystem::path(folder_) / kLockFile).string();
    const int folder = open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    struct stat found {};
    const bool isOthers = folder >= 0 && fstat(folder, &found) == 0 && found.st_uid != geteuid();
    folderDescriptor_ = locked(folder, LOCK_EX);
    int folderFault = folderDescriptor_ < 0 ? errno : 0;
    // Another's folder, or one that others could open as it was found, may be locked by anyone.
    if (isOthers || (folderFault == EWOULDBLOCK && (found.st_mode & 0044) != 0)) folderFault = EPERM;
    if (folderFault == 0) claim(folderDescriptor_, folder_);
    if (folderFault == EWOULDBLOCK) {
        // A running game holds its lock file for as long as it holds the folder. The probe lets go at once.
        const int probe = locked(openLockFile(lockFile_, kReadOnlyFlags), LOCK_SH);
        state_ = probe < 0 && errno == EWOULDBLOCK ? State::HeldElsewhere : State::HeldByUnknown;
        if (probe >= 0) close(probe);
        return;
    }
    lockFileDescriptor_ = locked(openLockFile(lockFile_), LOCK_EX);
    const int lockFileFault = fault_ = lockFileDescriptor_ < 0 ? errno : 0;
    claim(lockFileDescriptor_, lockFile_);
    state_ = stateOf(lockFileFault, folderFault);
    if (state_ != State::Held) release();
    if (state_ == State::Held || state_ == State::HeldElsewhere || state_ == before) return;
    logFault(
        "{}: can't be held ({}), nor can the data folder, as a lock that only the player can take ({}); {}",
        lockFile_, reasonOf(lockFileFault), reasonOf(folderFault),
        state_ == State::Unguarded  ? "the game doesn't start"
        : state_ == State::ReadOnly ? "the game runs, and saves nothing"
                                    : "the game runs, guarded only by the save file's lock once it holds it");
}

void InstanceLock::release() {
    for (int* descriptor : {&folderDescriptor_, &lockFileDescriptor_})
        if (*descriptor >= 0) close(std::exchange(*descriptor, -1));
}

// A record lock tells who holds it, and a process of the same program runs the same file.
bool isHeldByAnotherGame(const std::string& database) {
    // SQLite takes its record locks on the 512 bytes of a database from 1 GiB on.
    struct flock probe = {
        .l_type = F_WRLCK, .l_whence = SEEK_SET, .l_start = 1 << 30, .l_len = 512, .l_pid = 0};
    const int file = open(database.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    const bool isHeld = file >= 0 && fcntl(file, F_GETLK, &probe) == 0 && probe.l_type != F_UNLCK;
    if (file >= 0) close(file);
    const auto holder = identityOf(fmt::format("/proc/{}/exe", probe.l_pid));
    return isHeld && holder && holder == identityOf("/proc/self/exe");
}

}  // namespace vaultlark
