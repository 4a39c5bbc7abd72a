#include "stage/services/PendingFile.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace vaultlark {

// The temporary name is unique, so two running copies never write into one file.
PendingFile::PendingFile(std::string path)
    : path_(std::move(path)),
      temporaryPath_(path_ + ".part-XXXXXX"),
      descriptor_(mkostemp(temporaryPath_.data(), O_CLOEXEC)) {
    if (descriptor_ < 0) failWithSystemError();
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

bool PendingFile::publish() {
    if (!fault_.empty()) return false;
    published_ = fsync(descriptor_) == 0 && std::rename(temporaryPath_.c_str(), path_.c_str()) == 0;
    return published_ || failWithSystemError();
}

bool PendingFile::failWithSystemError() {
    fault_ = fmt::format("{}: can't be written: {}", path_, std::generic_category().message(errno));
    return false;
}

}  // namespace vaultlark
