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

namespace vaultlark {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kFileMode = 0600;

std::string prefixOf(const std::string& path) {
    return path + ".part-";
}

// A temporary file is named after its own inode, so that no file of anyone else's can pass for one.
std::string temporaryNameOf(const std::string& path, int descriptor) {
    struct stat status {};
    if (fstat(descriptor, &status) != 0) return {};
    return prefixOf(path) + std::to_string(status.st_ino);
}

// A killed program leaves its temporary file behind. One that is still being written is locked. Anything else
// of a like name is none of ours: opening it doesn't wait, and it stays.
void removeAbandoned(const std::string& path) {
    const fs::path prefix(prefixOf(path));
    std::error_code error;
    for (fs::directory_iterator entry(prefix.parent_path(), error), end; entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        const std::string number = name.substr(std::min(name.size(), prefix.filename().string().size()));
        if (!name.starts_with(prefix.filename().string()) || number.empty() ||
            !std::ranges::all_of(number, [](char c) { return c >= '0' && c <= '9'; }))
            continue;
        const int descriptor = open(entry->path().c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
        if (descriptor < 0) continue;
        struct stat status {};
        const bool isOurs = fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) &&
                            std::to_string(status.st_ino) == number;
        if (isOurs && flock(descriptor, LOCK_EX | LOCK_NB) == 0) unlink(entry->path().c_str());
        close(descriptor);
    }
}

// A file without a name is named through its descriptor's entry in /proc.
bool canNameLater() {
    return access("/proc/self/fd", X_OK) == 0;
}

}  // namespace

// The file has no name until it is whole, so that a killed program leaves nothing of it. Where the file
// system can't make such a file, it is named at once.
PendingFile::PendingFile(std::string path) : path_(std::move(path)) {
    removeAbandoned(path_);
    const fs::path folder = fs::path(path_).parent_path();
    if (canNameLater())
        descriptor_ = open(folder.empty() ? "." : folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, kFileMode);
    if (descriptor_ < 0) {
        std::string unique = prefixOf(path_) + "new-XXXXXX";
        descriptor_ = mkostemp(unique.data(), O_CLOEXEC);
        if (descriptor_ < 0) {
            failWithSystemError();
            return;
        }
        temporaryPath_ = temporaryNameOf(path_, descriptor_);
        if (temporaryPath_.empty() || std::rename(unique.c_str(), temporaryPath_.c_str()) != 0) {
            unlink(unique.c_str());
            temporaryPath_.clear();
            failWithSystemError();
            return;
        }
    }
    flock(descriptor_, LOCK_EX);
}

PendingFile::~PendingFile() {
    if (descriptor_ < 0) return;
    close(descriptor_);
    if (!published_ && !temporaryPath_.empty()) unlink(temporaryPath_.c_str());
}

bool PendingFile::append(std::string_view bytes) {
    if (!fault_.empty()) return false;
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor_, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return failWithSystemError();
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
    if (!sync() || !name()) return false;
    published_ = std::rename(temporaryPath_.c_str(), path_.c_str()) == 0;
    if (!published_) return failWithSystemError();
    syncFolderOf(path_);
    return true;
}

bool PendingFile::name() {
    if (!temporaryPath_.empty()) return true;
    const std::string name = temporaryNameOf(path_, descriptor_);
    const std::string entry = fmt::format("/proc/self/fd/{}", descriptor_);
    if (name.empty() || linkat(AT_FDCWD, entry.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) != 0)
        return failWithSystemError();
    temporaryPath_ = name;
    return true;
}

bool PendingFile::failWithSystemError() {
    fault_ = fmt::format("{}: can't be written: {}", path_, std::generic_category().message(errno));
    return false;
}

}  // namespace vaultlark
