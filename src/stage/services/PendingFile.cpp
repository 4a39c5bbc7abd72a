#include "stage/services/PendingFile.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <random>
#include <system_error>
#include <vector>

#include "stage/services/Files.h"
#include "stage/services/StoreFolder.h"

namespace vaultlark {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kFileMode = 0600;
constexpr int kNewFile = O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;

std::string prefixOf(const std::string& path) {
    return path + ".part-";
}

std::string recordOf(const std::string& path) {
    return path + ".part";
}

// The part that the record beside the path names, or nothing.
std::string recordedPart(const std::string& path) {
    std::error_code error;
    const fs::path name = fs::read_symlink(recordOf(path), error);
    const std::string part = fs::path(path).replace_filename(name).string();
    return !error && !name.has_parent_path() && part.starts_with(prefixOf(path)) ? part : "";
}

}  // namespace

// Named in the record before it has a name, and locked before the sweep could find it. Made without a name,
// it takes its own at once, which carries its inode; else, where the file system or the sandbox can't, it is
// made under a passing name, which the record vouches for where links can be made, or else its shape.
int makePart(const std::string& path, std::string& partPath) {
    const fs::path folder = fs::path(path).parent_path() / ".";
    int reason = 0;
    for (const bool isNameless : {true, false}) {
        const int made = isNameless ? open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, kFileMode) : -1;
        struct stat status {};
        partPath = !isNameless ? fmt::format("{}new-{:08x}", prefixOf(path), std::random_device()())
                   : made >= 0 && fstat(made, &status) == 0 ? prefixOf(path) + std::to_string(status.st_ino)
                                                            : "";
        const bool isRecorded =
            !partPath.empty() && symlink(fs::path(partPath).filename().c_str(), recordOf(path).c_str()) == 0;
        const int descriptor = isNameless ? made : open(partPath.c_str(), kNewFile, kFileMode);
        const std::string entry = fmt::format("/proc/self/fd/{}", descriptor);
        const bool isNamed = descriptor >= 0 && !partPath.empty() && flock(descriptor, LOCK_EX) == 0 &&
                             (!isNameless || linkat(AT_FDCWD, entry.c_str(), AT_FDCWD, partPath.c_str(),
                                                    AT_SYMLINK_FOLLOW) == 0);
        if (isNamed) return descriptor;
        reason = errno;
        if (descriptor >= 0) close(descriptor);
        if (descriptor >= 0 && !isNameless) unlink(partPath.c_str());
        if (isRecorded) unlink(recordOf(path).c_str());
        partPath.clear();
    }
    errno = reason;
    return -1;
}

// A companion that isn't copied is made too, so that its name is known to be free, and then taken away.
int copyIntoPart(int part, const std::string& partPath, const std::string& database) {
    if (!copyInto(part, database)) return errno;
    for (const std::string ending : {"-journal", "-wal", "-shm"}) {
        const bool isCopied = ending != "-shm" && identityOf(database + ending);
        const int companion = open((partPath + ending).c_str(), kNewFile, kFileMode);
        const bool isMade = companion >= 0 && (isCopied ? copyInto(companion, database + ending)
                                                        : unlink((partPath + ending).c_str()) == 0);
        const int reason = errno;
        if (companion >= 0) close(companion);
        if (!isMade) return reason;
    }
    return 0;
}

// Anything else of a like name is none of ours: opening it doesn't wait, and it stays. What SQLite kept
// beside a copy goes first, so none outlives it.
void sweepParts(const std::string& path) {
    const std::string prefix = fs::path(prefixOf(path)).filename().string();
    const std::string recorded = recordedPart(path);
    std::vector<std::string> parts{recorded};
    std::error_code error;
    for (fs::directory_iterator entry(fs::path(path).parent_path(), error), end; entry != end;
         entry.increment(error))
        if (entry->path().filename().string().starts_with(prefix)) parts.push_back(entry->path());
    for (const std::string& part : parts) {
        const int descriptor = open(part.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
        if (descriptor < 0) continue;
        struct stat status {};
        const std::string name = fs::path(part).filename().string();
        // Its inode, or a passing name: "new-" and eight hex digits.
        const bool isPassing =
            name.size() == prefix.size() + 12 && name.starts_with(prefix + "new-") &&
            name.find_first_not_of("0123456789abcdef", prefix.size() + 4) == std::string::npos;
        const bool isOurs = fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) &&
                            (prefix + std::to_string(status.st_ino) == name || isPassing);
        if (isOurs && flock(descriptor, LOCK_EX | LOCK_NB) == 0) removePart(part);
        close(descriptor);
    }
    if (!recorded.empty() && !fs::exists(fs::symlink_status(recorded, error))) unlink(recordOf(path).c_str());
}

void removePart(const std::string& partPath) {
    for (const std::string& companion : companionsOf(partPath)) unlink(companion.c_str());
    unlink(partPath.c_str());
    const std::string path = partPath.substr(0, partPath.rfind(".part-"));
    if (recordedPart(path) == partPath) unlink(recordOf(path).c_str());
}

PendingFile::PendingFile(std::string path) : path_(std::move(path)) {
    sweepParts(path_);
    descriptor_ = makePart(path_, temporaryPath_);
    if (descriptor_ < 0) failWithSystemError();
}

PendingFile::~PendingFile() {
    if (descriptor_ < 0) return;
    close(descriptor_);
    if (!published_) removePart(temporaryPath_);
}

bool PendingFile::append(std::string_view bytes) {
    if (!fault_.empty()) return false;
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor_, bytes.data(), bytes.size());
        // Some file systems take nothing and report no error: that would never end.
        if (written == 0) errno = EIO;
        if (written == 0 || (written < 0 && errno != EINTR)) return failWithSystemError();
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool PendingFile::sync() {
    if (!fault_.empty()) return false;
    synced_ = synced_ || fsync(descriptor_) == 0;
    return synced_ || failWithSystemError();
}

bool PendingFile::publish() {
    if (!sync()) return false;
    published_ = std::rename(temporaryPath_.c_str(), path_.c_str()) == 0;
    return published_ ? settleName(path_) : failWithSystemError();
}

bool PendingFile::publishAs(const std::string& name) {
    if (!sync()) return false;
    const char* from = temporaryPath_.c_str();
    const bool isRenamed = renameat2(AT_FDCWD, from, AT_FDCWD, name.c_str(), RENAME_NOREPLACE) == 0;
    // Where a rename can't leave what stands alone, the name is first taken, exclusively, then replaced.
    const int taken = !isRenamed && errno == EINVAL ? open(name.c_str(), kNewFile, kFileMode) : -1;
    published_ = isRenamed || (taken >= 0 && close(taken) == 0 && std::rename(from, name.c_str()) == 0);
    if (taken >= 0 && !published_) unlink(name.c_str());
    if (!published_) return errno != EEXIST && failWithSystemError();
    return settleName(name);
}

// The part has its name: the record of it goes.
bool PendingFile::settleName(const std::string& name) {
    if (recordedPart(path_) == temporaryPath_) unlink(recordOf(path_).c_str());
    syncFolderOf(name);
    return true;
}

bool PendingFile::failWithSystemError() {
    fault_ = fmt::format("{}: can't be written: {}", path_, std::generic_category().message(errno));
    return false;
}

}  // namespace vaultlark
