// A real disk of another kind, as a player's memory stick or a drive shared with another system: an image in
// a temporary folder, formatted, put on a loop device and mounted through FUSE for as long as the object
// lives. Only root can make one. Where the machine can't, a test skips with `GTEST_SKIP() << disk.whyNot()`.
#pragma once

#include <string>
#include <string_view>

#include "support/TempFolder.h"

namespace vaultlark {

class FuseDisk {
public:
    enum class Kind { ExFat, Ntfs };

    // The options as the mount tool takes them after "-o": "umask=077", "ro"; none for its defaults.
    explicit FuseDisk(Kind kind, std::string options = {});
    ~FuseDisk();
    FuseDisk(const FuseDisk&) = delete;
    FuseDisk& operator=(const FuseDisk&) = delete;

    bool isMounted() const { return isMounted_; }
    // Why the disk isn't mounted, in one line.
    const std::string& whyNot() const { return whyNot_; }
    // As TempFolder's: the full path of a name on the disk. That of the disk itself ends in a slash.
    std::string path(std::string_view name = {}) const;
    // Mounts it again with other options, as a player who plugs it in again: whatever it holds stays.
    bool remount(std::string options);

private:
    bool mount();
    void unmount();

    TempFolder folder_;
    Kind kind_;
    std::string options_;
    std::string device_;
    std::string mountPoint_;
    bool isMounted_ = false;
    std::string whyNot_;
};

}  // namespace vaultlark
