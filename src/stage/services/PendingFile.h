// A file that is written under a temporary name and only takes its own once it is whole and on the disk.
#pragma once

#include <string>
#include <string_view>

namespace vaultlark {

class PendingFile {
public:
    // Also removes what a killed program left of an earlier one of that path.
    explicit PendingFile(std::string path);
    // Removes what was written, unless it was published.
    ~PendingFile();
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;

    // Once one step has failed, all later ones do.
    bool append(std::string_view bytes);
    // Puts what was appended on the disk, still under the temporary name, or none.
    bool sync();
    // Syncs, if that wasn't done, then gives the file its name, in place of whatever had it, and makes that
    // last.
    bool publish();
    // Why the first failure happened; empty while there was none.
    const std::string& fault() const { return fault_; }

private:
    bool name();
    bool failWithSystemError();

    std::string path_;
    // Empty while the file has no name in the folder.
    std::string temporaryPath_;
    int descriptor_ = -1;
    bool synced_ = false;
    bool published_ = false;
    std::string fault_;
};

}  // namespace vaultlark
