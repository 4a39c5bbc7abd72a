// The SQLite file behind the settings store: one table of texts, in WAL mode and fully synced.
//
// What stands at the path is decided in one place, `examine`, for the start and for every save alike, and
// always by reading without a write. The game changes only a file that it wrote itself: the one it holds, or
// the one it made last. Only a file that is the game's is taken; the running game then holds it alone, to the
// end, and keeps the index of its log in its own memory. A file that must be made anew is written whole and
// synced under a temporary name, and only then put in place, with whatever else stood there kept aside as it
// was found, under a name that the game numbers.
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

    // What the start found and did. A file judged without being taken is `NotHeld` where it is the game's
    // store, or one of the four after it.
    enum class Start {
        // The game's store, read and held to the end.
        Held,
        // The game's store, read but not held yet: a full disk or a read-only folder. A save takes it. Its
        // `settings` table reads as keys and values, whatever else the file holds; it may have no rows.
        NotHeld,
        // No store yet: the first save makes one.
        Missing,
        // The game's, or nothing else's, but damaged. Nothing has been changed yet; the values are what could
        // still be read of it.
        Damaged,
        // Another program's database, or a link to a file that holds tables besides the game's. It is never
        // changed, but kept aside as it is by the new store.
        OthersFile,
        // Not a plain file, or beside one, or unreadable: it is never opened, and nothing may be saved.
        Unopenable,
        // Another program, or another game, held the store for all of the start's wait: the game must end.
        HeldElsewhere,
        HeldByGame,
        // The player asked to quit while the start waited: the game must end.
        Abandoned,
    };
    struct Opening {
        Start start = Start::Missing;
        // The store gave nothing, and the values are those of the newest file that an earlier repair kept
        // aside that gave any; they are not in the store yet.
        bool isRescued = false;
        // The store gave nothing, and neither did any of the files kept aside by earlier repairs.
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
    // Those keys of the values into the store that the game has read, or all of them into a new one where it
    // has read none. Into a file that is not the one that was read, nothing.
    Outcome write(const Values& values, const std::set<std::string>& keys);
    // A new file that holds exactly these values, in place of whatever stands at the path.
    Outcome writeAll(const Values& values);
    // Whether the file that the game holds is still at the path, and sound. Writes nothing: a write of
    // nothing checks as a save does.
    Outcome verify() { return connection_ || !isStillAtPath() ? write({}, {}) : Outcome::Done; }
    // A new file beside the path, written whole under a name with `kUnsavedEnding` that replaces nothing,
    // that holds exactly these values, and its name; none where it can't be made. Nothing reads it by itself.
    std::optional<std::string> keepUnsaved(const Values& values);
    // The file and the reason of the last outcome that was not `Done`.
    const std::string& fault() const { return fault_; }
    // Where the last new file put in place kept what had stood there, if anything did.
    const std::string& keptAside() const { return keptAside_; }

private:
    bool rescue(Values& values, Start found, bool& hasUnreadKeptFiles);
    Start take(Values& values, double secondsToWait, const KeepWaiting& keepWaiting);
    int connectAndTake();
    int makeOwnShape();

    bool holdsFolder();
    bool clearPath();
    bool isStillAtPath() const;
    Outcome leaveReplacedFile();
    Outcome conclude(int code);
    void letGo();

    std::string path_;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
    // The file that the game read or holds, or held until a failure let it go; and its log, since the last
    // save.
    std::optional<FileIdentity> file_;
    std::optional<FileIdentity> log_;
    InstanceLock* folderLock_;
    std::string fault_;
    std::string keptAside_;
};

}  // namespace vaultlark
