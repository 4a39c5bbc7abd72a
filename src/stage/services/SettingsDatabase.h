// The SQLite file behind the settings store: one table of texts, in WAL mode and fully synced.
//
// What stands at the path is decided in one place, `examine`, for the start and for every save alike, and
// always by reading without a write. Only a file that is the game's is taken; the running game then holds it
// alone, to the end, and keeps the index of its log in its own memory. A file that must be made anew is
// written whole and synced under a temporary name, and only then put in place, with what stood there kept
// aside as it was found.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "stage/services/InstanceLock.h"
#include "stage/services/StoreFolder.h"

struct sqlite3;

namespace vaultlark {

class SettingsDatabase {
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    // What a file at the path is.
    enum class Found {
        Nothing,
        // The game's: its `settings` table reads as keys and values, whatever else the file holds. It may
        // have no rows.
        Store,
        // The game's, or nothing else's, but damaged.
        DamagedStore,
        // Another program's database, or a link to a file that holds tables besides the game's. It is never
        // changed.
        OthersFile,
        // Not a plain file, or beside one, or a file that can't be read. It is never opened.
        Unopenable,
    };

    // What the start found and did.
    enum class Start {
        // The game's store, read and held to the end.
        Held,
        // The game's store, read but not held yet: a full disk or a read-only folder. A save takes it.
        NotHeld,
        // No store yet: the first save makes one.
        Missing,
        // Nothing has been changed yet; the values are what could still be read of it.
        Damaged,
        // The store was missing or empty beside a file that an earlier repair kept aside, whose values these
        // are. Nothing has been changed yet.
        Rescued,
        // Another program's file stood at the path: it has been moved aside as it was, and no store is made
        // until the first save.
        SetAside,
        // It is left alone, and nothing may be saved.
        Unopenable,
        // Another program held the store for all the time that the start waited: the game must end.
        HeldElsewhere,
        // The player asked to quit while the start waited: the game must end.
        Abandoned,
    };
    struct Opening {
        Start start = Start::Missing;
        // There was no store, or an empty one, beside files kept aside by earlier repairs that gave nothing.
        bool hasUnreadKeptFiles = false;
    };
    // `Failed` may pass (a full disk); so may `Busy`, a lock that another program holds. `Damaged` won't.
    // `Replaced`: the file that was held is no longer at the path, which holds another file or none.
    enum class Outcome { Done, Failed, Busy, Damaged, Replaced };
    // Asked again and again while the start waits for another program's lock; false ends the wait.
    using KeepWaiting = std::function<bool()>;

    explicit SettingsDatabase(std::string path, InstanceLock* folderLock = nullptr);

    // Decides what the file at the path is, and takes it if it is the game's, waiting that long for another
    // program to let go of it.
    Opening open(Values& values, double secondsToWait, const KeepWaiting& keepWaiting = {});
    // The file as it stands, read without taking it or changing anything. A missing file has no values.
    Outcome read(Values& values);
    // Those keys of the values into the store that the game has read. Into a file that is not the one that
    // was read, nothing.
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

    std::optional<Start> rescue(Values& values, bool isMissing, bool& hasUnreadKeptFiles);
    Start take(Values& values, double secondsToWait, const KeepWaiting& keepWaiting);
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
    // The file that the game read or holds, or held until a failure let it go; and its log, since the last
    // save.
    std::optional<FileIdentity> file_;
    std::optional<FileIdentity> log_;
    InstanceLock* folderLock_;
    std::string fault_;
};

}  // namespace vaultlark
