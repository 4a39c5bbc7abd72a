#include "stage/services/PendingFile.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "stage/services/Files.h"

namespace vaultlark {
namespace {

namespace fs = std::filesystem;

// A killed program leaves its temporary file behind. One that is still being written is locked. Anything else
// of that name is none of ours: opening it doesn't wait, and it stays.
void removeAbandoned(const fs::path& prefix) {
    std::error_code error;
    for (fs::directory_iterator entry(prefix.parent_path(), error), end; entry != end;
         entry.increment(error)) {
        const fs::path& path = entry->path();
        if (!path.filename().native().starts_with(prefix.filename().native())) continue;
        const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
        if (descriptor < 0) continue;
        struct stat status {};
        const bool isFile = fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
        if (isFile && flock(descriptor, LOCK_EX | LOCK_NB) == 0) unlink(path.c_str());
        close(descriptor);
    }
}

}  // namespace

// The temporary name is unique, so two running copies never write into one file.
PendingFile::PendingFile(std::string path) : path_(std::move(path)) {
    const std::string prefix = path_ + ".part-";
    removeAbandoned(prefix);
    temporaryPath_ = prefix + "XXXXXX";
    descriptor_ = mkostemp(temporaryPath_.data(), O_CLOEXEC);
    if (descriptor_ < 0) {
        failWithSystemError();
    } else {
        flock(descriptor_, LOCK_EX);
    }
}

PendingFile::~PendingFile() {
    if (descriptor_ < 0) return;
    close(descriptor_);
    if (!published_) unlink(temporaryPath_.c_str());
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
    if (!sync()) return false;
    published_ = std::rename(temporaryPath_.c_str(), path_.c_str()) == 0;
    if (!published_) return failWithSystemError();
    syncFolderOf(path_);
    return true;
}

bool PendingFile::failWithSystemError() {
    fault_ = fmt::format("{}: can't be written: {}", path_, std::generic_category().message(errno));
    return false;
}

}  // namespace vaultlark
