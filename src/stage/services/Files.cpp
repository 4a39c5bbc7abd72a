#include "stage/services/Files.h"

#include <filesystem>
#include <fstream>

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

std::string fullFolderPath(std::string path) {
    std::error_code error;
    return withFinalSlash(fs::absolute(path.empty() ? "." : std::move(path), error).lexically_normal());
}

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

std::optional<std::string> Files::require(std::string_view name) const {
    auto path = locate(name);
    if (path && typeOf(*path) == fs::file_type::regular) return path;
    logFault("{}: {}", name, isSafeName(name) ? "no such file" : "not an allowed file name");
    return std::nullopt;
}

std::optional<std::string> Files::read(std::string_view name) const {
    const auto path = require(name);
    if (!path) return std::nullopt;
    std::error_code error;
    const std::uintmax_t size = fs::file_size(*path, error);
    if (!error && size > kMaxReadBytes) error = std::make_error_code(std::errc::file_too_large);
    if (!succeeded(error, *path, "read")) return std::nullopt;

    std::string contents(size, '\0');
    std::ifstream stream(*path, std::ios::binary);
    if (stream.read(contents.data(), static_cast<std::streamsize>(size))) return contents;
    logFault("{}: can't be read", *path);
    return std::nullopt;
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

bool isSafeName(std::string_view name) {
    const bool hasParentStep = fmt::format("/{}/", name).find("/../") != std::string::npos;
    return !name.empty() && !hasParentStep && name.find('\0') == std::string_view::npos;
}

bool isPlainName(std::string_view name) {
    return isSafeName(name) && name != "." && name.find_first_of("/\\") == std::string_view::npos;
}

}  // namespace vaultlark
