// The SQLite file behind the settings store: one table of texts, in WAL mode and fully synced.
//
// At the start the file is read and checked without a write, and only a file that is the game's is taken. The
// running game then holds it alone, to the end, and keeps the index of its log in its own memory. A file that
// must be made anew is written whole and synced under a temporary name, and only then put in place, with what
// stood there kept aside as it was found.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "stage/services/StoreFolder.h"

struct sqlite3;

namespace vaultlark {

class SettingsDatabase {
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    // What the start found at the path.
    enum class Finding {
        // The game's file, read and held; or none yet.
        Taken,
        // The game's file, read, but not taken yet: a full disk or a read-only folder. Saves will try again.
        NotTaken,
        // Nothing has been changed yet; the values are what could still be read of it.
        Damaged,
        // There was no store, or an empty one, beside a damaged file that an earlier start kept aside: the
        // values are what could be read of that one.
        Rescued,
        // It holds tables besides the game's own: it has been moved aside as it was, and the store starts
        // anew.
        SetAside,
        // Not a regular file, or one that can't be read: it is left alone.
        Unreadable,
        // Another program held it for all the time that the start waited.
        HeldElsewhere,
    };
    // `Failed` may pass (a full disk); so may `Busy`, a lock that another program holds. `Damaged` won't.
    // `Replaced`: the file that was held is no longer at the path, which holds another file or none.
    enum class Outcome { Done, Failed, Busy, Damaged, Replaced };

    explicit SettingsDatabase(std::string path);

    // Decides what the file at the path is, and takes it if it is the game's, waiting that long for another
    // program to let go of it.
    Finding open(Values& values, double secondsToWait);
    // The file as it stands, read without taking it or changing anything. A missing file has no values.
    Outcome read(Values& values);
    // Those keys of the values, all or none, into the file that the game holds; where none has been made yet,
    // a new one of all the values. Into a file that is not the one that was held, nothing.
    Outcome write(const Values& values, const std::set<std::string>& keys);
    // A new file that holds exactly these values, in place of whatever stands at the path.
    Outcome writeAll(const Values& values);
    // Whether the file that the game holds is still at the path, and sound. Writes nothing.
    Outcome verify();
    // The file and the reason of the last outcome that was not `Done`.
    const std::string& fault() const { return fault_; }

private:
    struct Closer {
        void operator()(sqlite3* connection) const;
    };
    using Connection = std::unique_ptr<sqlite3, Closer>;
    struct Reading;

    Reading inspect(const std::string& file) const;
    std::optional<Finding> rescueFromKeptAside(const FolderEntry& entry, bool isEmpty, Values& values);
    Finding take(Values& values, double secondsToWait);
    int connectAndTake();
    int makeOwnShape();
    std::string shapeFaults();

    Outcome putInPlace(const std::string& image);
    bool clearPath();
    bool isStillAtPath() const;
    Outcome leaveReplacedFile();
    Outcome conclude(int code);
    void letGo();

    int execute(const char* sql) const;

    std::string path_;
    Connection connection_;
    // The file that the game holds, or held until a failure let it go; and its log, since the last save.
    std::optional<FileIdentity> file_;
    std::optional<FileIdentity> log_;
    std::string fault_;
};

}  // namespace vaultlark
