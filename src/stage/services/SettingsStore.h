// The key-value store that holds settings and saved games. All flushes of one frame land as one transaction.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "stage/services/SettingsDatabase.h"
#include "stage/services/StoreNotices.h"

namespace vaultlark {

class SettingsStore {
public:
    // Reads the file, which is only made once there is something to save, and holds it. What could still be
    // read of a damaged one, or of one that an earlier repair kept aside, is written into a new file at once,
    // and the player is told. One that can't be read is never written to: the game would start afresh, and
    // save that over the games in the file. One that another program holds for that long is neither read nor
    // written: the game must not run. Nor must it when the wait was ended, by the player closing the game.
    SettingsStore(std::string path, double secondsToWaitForFile,
                  const SettingsDatabase::KeepWaiting& keepWaiting = {}, InstanceLock* folderLock = nullptr);
    ~SettingsStore() { saveLast(); }

    // The last save, as the game ends: writes what is unsaved, flushed or not, and checks the file as a save
    // does: one that was damaged, replaced or removed is written anew with all that the game holds. Where
    // that fails, all that it holds is kept in a new file beside the path (`SettingsDatabase::keepUnsaved`).
    // A second one writes only what has changed since, and checks the file again.
    void saveLast();

    // Then the game must end at once: the player has been told why, or asked for it.
    bool isHeldElsewhere() const { return access_ == Access::HeldElsewhere; }
    bool wasAbandoned() const { return access_ == Access::Abandoned; }

    bool getBool(std::string_view key, bool fallback = false) const { return getInt(key, fallback) != 0; }
    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    void setBool(std::string_view key, bool value) { setInt(key, value ? 1 : 0); }
    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);

    // Asks for everything set so far to be on the disk before the frame is shown.
    void flush() { flushRequested_ = true; }
    // The end of a frame, at that many seconds of stage time: writes, if a flush was asked for. What fails to
    // be written is tried again with the next flush, and by itself on a frame some time later; the player is
    // told once for each run of failures. A file that has been damaged, replaced or removed since the last
    // write is written anew with all that the game holds, and the player is told once a run.
    void commit(double now);
    // Until a failed write is tried again; infinite when nothing waits.
    double secondsUntilRetry(double now) const;

private:
    using Outcome = SettingsDatabase::Outcome;
    enum class Access { Open, Unread, HeldElsewhere, Abandoned };

    const std::string* lookUp(std::string_view key) const;
    Outcome save();
    Outcome settle(Outcome outcome);

    std::unique_ptr<SettingsDatabase> database_;
    std::map<std::string, std::string, std::less<>> values_;
    std::set<std::string> unsavedKeys_;
    Access access_ = Access::Open;
    // The file may lack earlier saves, or hold other values, until all of them are written anew.
    bool mustWriteAll_ = false;
    // Told once the file holds exactly the game's values.
    std::optional<StoreTrouble> dueNotice_;
    // Each is told once a run: a tool that puts its own file back at every save would stop every move.
    std::set<StoreTrouble> toldThisRun_;
    // Set from the first failure of a run to its end.
    std::optional<double> retryTime_;
    bool flushRequested_ = false;
};

SettingsStore& store();

}  // namespace vaultlark
