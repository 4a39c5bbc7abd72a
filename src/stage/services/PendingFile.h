// A file that is written under a temporary name and only takes its own once it is whole and on the disk.
//
// Whatever the game makes beside a file for a while, a temporary file or a private copy, is a part of the
// game's own: named "<path>.part-<its own inode>", so that nothing of anyone else's can pass for one, and
// locked while used; the link "<path>.part" names it where the folder can't be listed. On exFAT, which has
// no nameless files or links, it is "<path>.part-new-<8 hex digits>". A killed program's is swept away.
#pragma once

#include <string>
#include <string_view>

namespace vaultlark {

// A new, empty, locked part beside the path: its descriptor, or -1 with errno set.
int makePart(const std::string& path, std::string& partPath);
// Fills the part with the database, and the files that SQLite keeps beside the part with those beside the
// database, each made where nothing stands at its name: 0, or why not.
int copyIntoPart(int part, const std::string& partPath, const std::string& database);
// Removes the parts beside the path that nobody holds.
void sweepParts(const std::string& path);
// A part, with what SQLite keeps beside a database.
void removePart(const std::string& partPath);

class PendingFile {
public:
    // Also sweeps away what a killed program left of an earlier one of that path.
    explicit PendingFile(std::string path);
    // Removes what was written, unless it was published.
    ~PendingFile();
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;

    // Once one step has failed, all later ones do. Once published, it appends to the file under its name.
    bool append(std::string_view bytes);
    // Puts what was appended on the disk, still under the temporary name, or none.
    bool sync();
    // Syncs if need be, then gives the file its name in place of whatever had it, and makes that last.
    bool publish();
    // As `publish`, under that name, where nothing has it; false, without a fault, where something does.
    bool publishAs(const std::string& name);
    // Why the first failure happened; empty while there was none.
    const std::string& fault() const { return fault_; }

private:
    bool settleName(const std::string& name);
    bool failWithSystemError();

    std::string path_;
    std::string temporaryPath_;
    int descriptor_ = -1;
    bool synced_ = false;
    bool published_ = false;
    std::string fault_;
};

}  // namespace vaultlark
