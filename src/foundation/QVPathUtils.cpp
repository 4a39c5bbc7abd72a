#include "foundation/QVPathUtils.h"

#include "foundation/SUtils.h"
#include "stage/services/Files.h"

namespace vaultlark {
namespace {

std::string fullPath(const std::string& path) {
    return path.starts_with('/') ? path : QVPathUtils::savePath(path);
}

}  // namespace

std::string QVPathUtils::libDocment() {
    static std::string madeFolder;
    // Only another context has another writable path.
    std::string folder = files().writablePath() + "dlc/";
    if (folder != madeFolder) createFolders(folder);
    madeFolder = folder;
    return folder;
}

std::string QVPathUtils::savePath(const std::string& name) {
    return libDocment() + name;
}

std::string QVPathUtils::sourcePath(const std::string& name) {
    const std::string downloaded = savePath(name);
    return exist(downloaded) ? downloaded : files().locate(name).value_or("");
}

bool QVPathUtils::exist(const std::string& path) {
    return files().isFile(fullPath(path));
}

std::string QVPathUtils::read(const std::string& path) {
    return exist(path) ? files().read(fullPath(path)).value_or("") : "";
}

std::string QVPathUtils::md5(const std::string& path) {
    if (!exist(path)) return {};
    const auto contents = files().read(fullPath(path));
    return contents ? SUtils::md5(*contents) : "";
}

bool QVPathUtils::remove(const std::string& path) {
    return exist(path) && removePath(fullPath(path));
}

bool QVPathUtils::write(std::string_view content, const std::string& path) {
    return replaceFile(fullPath(path), content);
}

}  // namespace vaultlark
