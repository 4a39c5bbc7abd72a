// Unpacks a downloaded room archive. Touches only files and the log, so it runs on any thread.
#pragma once

#include <string>

namespace vaultlark {

class ZipArchive {
public:
    // The text before the last slash or backslash; the whole path when it has neither.
    std::string basename(const std::string& path) const;

    // Writes every entry into the folder that holds the archive, then removes the archive. The first failure
    // is logged and ends it, leaving the archive and whatever was written so far.
    bool decompress(const std::string& zipPath) const;
};

}  // namespace vaultlark
