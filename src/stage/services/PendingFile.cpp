#include "stage/services/PendingFile.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "stage/services/Files.h"
#include "stage/services/StoreFolder.h"

namespace vaultlark {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kFileMode = 0600;

std::string prefixOf(const std::string& path) {
    return path + ".part-";
}

bool isNumber(const std::string& text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

// Locked before it takes its name, so the sweep never finds it unheld. Made without a name, it is linked
// under its own at once, so a kill leaves nothing of another name; else it has a passing name for a moment.
int makeNamedPart(const std::string& path, bool isNameless, std::string& partPath) {
    const std::string folder = fs::path(path).parent_path().string();
    std::string passing = prefixOf(path) + "new-XXXXXX";
    const int descriptor =
        isNameless ? open(folder.empty() ? "." : folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, kFileMode)
                   : mkostemp(passing.data(), O_CLOEXEC);
    if (descriptor < 0) return -1;
    struct stat status {};
    partPath = fstat(descriptor, &status) == 0 ? prefixOf(path) + std::to_string(status.st_ino) : "";
    const std::string entry = fmt::format("/proc/self/fd/{}", descriptor);
    const bool isNamed =
        !partPath.empty() && flock(descriptor, LOCK_EX) == 0 &&
        (isNameless ? linkat(AT_FDCWD, entry.c_str(), AT_FDCWD, partPath.c_str(), AT_SYMLINK_FOLLOW)
                    : std::rename(passing.c_str(), partPath.c_str())) == 0;
    if (isNamed) return descriptor;
    const int reason = errno;
    close(descriptor);
    if (!isNameless) unlink(passing.c_str());
    partPath.clear();
    errno = reason;
    return -1;
}

}  // namespace

int makePart(const std::string& path, std::string& partPath) {
    const int descriptor = makeNamedPart(path, true, partPath);
    // Some file systems can't make a file without a name, and some sandboxes can't link one.
    return descriptor >= 0 ? descriptor : makeNamedPart(path, false, partPath);
}

// Anything else of a like name is none of ours: opening it doesn't wait, and it stays. What SQLite kept
// beside a copy goes first, so none outlives it.
void sweepParts(const std::string& path) {
    const std::string prefix = fs::path(prefixOf(path)).filename().string();
    std::error_code error;
    for (fs::directory_iterator entry(fs::path(path).parent_path(), error), end; entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (!name.starts_with(prefix) || !isNumber(name.substr(prefix.size()))) continue;
        const int descriptor = open(entry->path().c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
        if (descriptor < 0) continue;
        struct stat status {};
        const bool isOurs = fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) &&
                            prefix + std::to_string(status.st_ino) == name;
        if (isOurs && flock(descriptor, LOCK_EX | LOCK_NB) == 0) removePart(entry->path().string());
        close(descriptor);
    }
}

void removePart(const std::string& partPath) {
    for (const std::string& companion : companionsOf(partPath)) unlink(companion.c_str());
    unlink(partPath.c_str());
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
    if (!published_) return failWithSystemError();
    syncFolderOf(path_);
    return true;
}

bool PendingFile::publishAs(const std::string& name) {
    if (!sync()) return false;
    const char* from = temporaryPath_.c_str();
    const bool isRenamed = renameat2(AT_FDCWD, from, AT_FDCWD, name.c_str(), RENAME_NOREPLACE) == 0;
    // Where the file system can't rename without replacing, a second name replaces nothing either.
    published_ = isRenamed || (errno == EINVAL && link(from, name.c_str()) == 0);
    if (!published_) return errno != EEXIST && failWithSystemError();
    if (!isRenamed) unlink(from);
    syncFolderOf(name);
    return true;
}

bool PendingFile::failWithSystemError() {
    fault_ = fmt::format("{}: can't be written: {}", path_, std::generic_category().message(errno));
    return false;
}

}  // namespace vaultlark
