/*
 * Turns names into full paths and does the file work on them. `locate` refuses unsafe names and
 * walks the search paths; `require` adds the demand for a regular file, and `read` goes on through
 * `openToRead` to load the contents. The free functions below take full paths and use no state of
 * `Files`, while the search paths are plain members without a lock. Failures come back as an empty
 * result or false rather than as exceptions from the file system calls.
 */
#include "stage/services/Files.h"

#include <fcntl.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "stage/services/Log.h"
#include "stage/services/PendingFile.h"

namespace vaultlark {
namespace {

namespace fs = std::filesystem;

// Far above any picture or sound; it keeps a hostile archive from exhausting the memory.
constexpr std::uintmax_t kMaxReadBytes = std::uintmax_t{256} * 1024 * 1024;

std::string withFinalSlash(std::string path) {
    if (!path.ends_with('/')) path += '/';
    return path;
}

// An empty path means the working directory. Dots are resolved in the text alone, without looking
// at the disk: "/a/./b/../c" becomes "/a/c/".
std::string fullFolderPath(std::string path) {
    std::error_code error;
    return withFinalSlash(fs::absolute(path.empty() ? "." : std::move(path), error).lexically_normal());
}

// Any error, such as a folder that may not be entered, counts as not found. Symbolic links are
// followed, so the type is that of their target.
fs::file_type typeOf(const std::string& path) {
    std::error_code error;
    const fs::file_type type = fs::status(path, error).type();
    return error ? fs::file_type::not_found : type;
}

std::optional<std::string> ifExists(std::string path) {
    if (typeOf(path) == fs::file_type::not_found) return std::nullopt;
    return path;
}

bool succeeded(const std::error_code& error, const std::string& path, std::string_view deed) {
    if (error) logFault("{}: can't be {}: {}", path, deed, error.message());
    return !error;
}

}  // namespace

Files::Files(std::string packagePath, std::string writablePath)
    : packagePath_(fullFolderPath(std::move(packagePath))),
      writablePath_(fullFolderPath(std::move(writablePath))) {}

const std::string& Files::packagePath() const {
    return packagePath_;
}

const std::string& Files::writablePath() const {
    return writablePath_;
}

void Files::setSearchPaths(std::vector<std::string> paths) {
    searchPaths_ = std::move(paths);
}

// Paths are compared as text, so "res" and "res/" count as two. A path that is already known keeps
// its place in the order.
void Files::addSearchPath(std::string path) {
    for (const std::string& known : searchPaths_) {
        if (known == path) return;
    }
    searchPaths_.push_back(std::move(path));
}

std::optional<std::string> Files::locate(std::string_view name) const {
    if (!isSafeName(name)) return std::nullopt;
    if (name.starts_with('/')) return ifExists(std::string(name));
    for (const std::string& path : searchPaths_) {
        // With the package at "/game/", the search path "res" and the name "a.png" give
        // "/game/res/a.png"; a search path of "/data" gives "/data/a.png".
        std::string folder = withFinalSlash(path.starts_with('/') ? path : packagePath_ + path);
        if (auto found = ifExists(folder.append(name))) return found;
    }
    return ifExists(std::string(packagePath_).append(name));
}

bool Files::isFile(std::string_view name) const {
    const auto path = locate(name);
    return path && typeOf(*path) == fs::file_type::regular;
}

bool Files::isFolder(std::string_view name) const {
    const auto path = locate(name);
    return path && typeOf(*path) == fs::file_type::directory;
}

// `locate` stops at the first entry of that name, even a folder. A file of the same name further
// along the search paths isn't tried then.
std::optional<std::string> Files::require(std::string_view name) const {
    auto path = locate(name);
    if (path && typeOf(*path) == fs::file_type::regular) return path;
    logFault("{}: {}", name, isSafeName(name) ? "no such file" : "not an allowed file name");
    return std::nullopt;
}

std::optional<std::string> Files::read(std::string_view name) const {
    const auto path = require(name);
    const OpenFile file = path ? openToRead(*path) : nullptr;
    if (!file) return std::nullopt;
    struct stat status {};
    // The size is taken from the open file, not from its path, so it belongs to the very file that
    // is read below.
    fstat(fileno(file.get()), &status);
    const auto size = static_cast<std::uintmax_t>(status.st_size);
    if (size > kMaxReadBytes) {
        logFault("{}: can't be read: {}", *path, std::make_error_code(std::errc::file_too_large).message());
        return std::nullopt;
    }

    std::string contents(size, '\0');
    // A file that shrank since it was measured gives a short read and fails; one that grew is read
    // up to the measured size.
    if (std::fread(contents.data(), 1, size, file.get()) == size) return contents;
    logFault("{}: can't be read", *path);
    return std::nullopt;
}

void FileCloser::operator()(std::FILE* file) const {
    // Nothing was written, so closing can't lose anything.
    static_cast<void>(std::fclose(file));
}

OpenFile openToRead(const std::string& path) {
    // Without O_NONBLOCK, opening a pipe waits for a writer, and opening a device may wait for the device.
    const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) {
        logFault("{}: can't be read: {}", path, std::generic_category().message(errno));
        return nullptr;
    }
    struct stat status {};
    // The check is made on the descriptor, so the path can't come to mean something else between
    // the check and the reading.
    const bool isRegular = fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
    // Reading a regular file never waits anyway; this only keeps the reads the ordinary kind.
    if (!isRegular || fcntl(descriptor, F_SETFL, O_RDONLY) != 0) {
        close(descriptor);
        logFault("{}: can't be read: not a regular file", path);
        return nullptr;
    }
    // On success the stream owns the descriptor and closes it. On failure the descriptor is still
    // ours, and it is closed only after the message has used `errno`.
    OpenFile file(fdopen(descriptor, "rb"));
    if (!file) {
        logFault("{}: can't be read: {}", path, std::generic_category().message(errno));
        close(descriptor);
    }
    return file;
}

bool copyInto(int descriptor, const std::string& path) {
    constexpr std::size_t kChunkBytes = std::size_t{1} << 30;
    const int source = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    // Starting at 1 enters the loop; a failed open starts at -1 and keeps its `errno`. `sendfile`
    // returns 0 at the end of the source, which is the one result that counts as success. An
    // interrupted call is repeated, and since no offset is passed, each call goes on where the
    // last one stopped.
    ssize_t sent = source < 0 ? -1 : 1;
    while (sent > 0 || (sent < 0 && errno == EINTR))
        sent = sendfile(descriptor, source, nullptr, kChunkBytes);
    // Closing may overwrite `errno`, which the caller reads to learn why the copy failed.
    const int reason = errno;
    if (source >= 0) close(source);
    errno = reason;
    return sent == 0;
}

bool createFolders(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    return succeeded(error, path, "made");
}

bool removePath(const std::string& path) {
    std::error_code error;
    fs::remove_all(path, error);
    return succeeded(error, path, "removed");
}

bool renamePath(const std::string& from, const std::string& to) {
    std::error_code error;
    fs::rename(from, to, error);
    return succeeded(error, from, "renamed to " + to);
}

bool replaceFile(const std::string& path, std::string_view contents) {
    PendingFile file(path);
    if (file.append(contents) && file.publish()) return true;
    logFault("{}", file.fault());
    return false;
}

// Flushes the folder itself, because a file's own flush doesn't cover its directory entry. Nothing
// is reported when this fails.
void syncFolderOf(const std::string& path) {
    const int descriptor = open(fs::path(path).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
}

bool isSafeName(std::string_view name) {
    // The added slashes let one search find a parent step at the start, in the middle or at the
    // end: "..", "../a" and "a/.." are refused, while "a..b" passes.
    const bool hasParentStep = fmt::format("/{}/", name).find("/../") != std::string::npos;
    return !name.empty() && !hasParentStep && name.find('\0') == std::string_view::npos;
}

bool isPlainName(std::string_view name) {
    // "." has to be refused by itself, since `isSafeName` lets it through and it means the folder,
    // not an entry in it.
    return isSafeName(name) && name != "." && name.find_first_of("/\\") == std::string_view::npos;
}

}  // namespace vaultlark
