// Files in the download folder, "dlc/" in the writable folder. A relative path lies in that folder.
// Main thread only.
#pragma once

#include <string>
#include <string_view>

namespace vaultlark {

class QVPathUtils {
public:
    QVPathUtils() = delete;

    // The download folder, which the first call makes. Ends in a slash.
    static std::string libDocment();
    static std::string savePath(const std::string& name);
    // The downloaded file if there is one, else the packaged one; empty when there is neither.
    static std::string sourcePath(const std::string& name);

    static bool exist(const std::string& path);
    // Both are empty for a missing file.
    static std::string read(const std::string& path);
    static std::string md5(const std::string& path);
    // False when there was no such file.
    static bool remove(const std::string& path);
    // After a failure the file still has its old contents.
    static bool write(std::string_view content, const std::string& path);
};

}  // namespace vaultlark
