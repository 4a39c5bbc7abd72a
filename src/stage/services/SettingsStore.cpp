/*
 * Keeps the settings as texts in memory and writes them to the database in batches. Getters and
 * setters work on that map alone; a set also marks its key as unsaved, and a flush is just a
 * request that the next commit answers. Commit and the last save both go through `settle`, which
 * clears the marks once the database reports `Done`. What the start found decides the access, and
 * both write nothing unless it is `Open`.
 */
#include "stage/services/SettingsStore.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

#include <fmt/ranges.h>

#include "stage/services/Log.h"

namespace vaultlark {
namespace {

using Start = SettingsDatabase::Start;

// A lock that another program holds, or a full disk, may pass without the player doing anything.
constexpr double kRetrySeconds = 1;

// The whole text must be one finite number: "12" gives 12, while "12px", an empty text, "nan" or a
// number too large for the type gives the fallback. An int asked of "1.5" gives the fallback too,
// as parsing stops at the point.
template <class Number>
Number numberIn(const std::string* text, Number fallback) {
    if (!text) return fallback;
    Number number{};
    const char* end = text->data() + text->size();
    const auto [stop, error] = std::from_chars(text->data(), end, number);
    return error == std::errc() && stop == end && std::isfinite(number) ? number : fallback;
}

}  // namespace

SettingsStore::SettingsStore(std::string path, double secondsToWaitForFile,
                             const SettingsDatabase::KeepWaiting& keepWaiting, InstanceLock* folderLock)
    : database_(std::make_unique<SettingsDatabase>(std::move(path), folderLock)) {
    const auto [start, isRescued, hasUnreadKeptFiles] =
        database_->open(values_, secondsToWaitForFile, keepWaiting);
    if (hasUnreadKeptFiles) tellPlayer(StoreTrouble::KeptUnread);
    // The first save then makes a whole new file instead of writing single keys into the one that
    // was found.
    mustWriteAll_ = start == Start::Damaged || start == Start::OthersFile;
    switch (start) {
        case Start::Held:
        case Start::NotHeld:
        case Start::Missing: break;
        case Start::Damaged:
            if (isRescued) break;
            logFault(
                "{}; the {} settings that could still be read go into a new file, and the damaged one is kept "
                "aside",
                database_->fault(), values_.size());
            dueNotice_ = values_.empty() ? StoreTrouble::Unreadable : StoreTrouble::Salvaged;
            break;
        case Start::OthersFile:
            if (isRescued) break;
            logFault("{}, and a new store is started", database_->fault());
            dueNotice_ = StoreTrouble::NotTheGames;
            break;
        case Start::Unopenable:
            logFault("{}; the settings could not be read, and nothing will be saved", database_->fault());
            // Commit and the last save both return early from here on, so later sets live in
            // memory only.
            access_ = Access::Unread;
            tellPlayer(StoreTrouble::NotRead);
            break;
        case Start::HeldElsewhere:
        case Start::HeldByGame:
            logFault("{}; the game ends without touching it", database_->fault());
            access_ = Access::HeldElsewhere;
            tellPlayer(start == Start::HeldByGame ? StoreTrouble::GameOpen : StoreTrouble::HeldElsewhere);
            break;
        case Start::Abandoned:
            logTrace("{}; the game ends without touching it", database_->fault());
            access_ = Access::Abandoned;
            break;
    }
    if (isRescued) {
        logFault("{}", database_->fault());
        dueNotice_ = start == Start::Damaged ? StoreTrouble::RescuedPastDamage : StoreTrouble::Rescued;
        // Rescued values are not in the store yet. Where the start found no damage, a save writes
        // only marked keys, so an unmarked one would be left out.
        for (const auto& [key, value] : values_) unsavedKeys_.insert(key);
    }
    // So that a kill loses none of it; what fails is tried again.
    if (dueNotice_) {
        flush();
        // A failure at time 0 makes the next try due at 1 second of stage time.
        commit(0);
    }
}

void SettingsStore::saveLast() {
    if (access_ != Access::Open) return;
    const bool hasUnsaved = !unsavedKeys_.empty() || mustWriteAll_;
    if ((hasUnsaved ? save() : settle(database_->verify())) == Outcome::Done) return;
    logFault("{}; the settings could not be saved as the game ended", database_->fault());
    if (!hasUnsaved) return;
    if (const auto kept = database_->keepUnsaved(values_)) {
        logFault("{}: holds all of the game's settings as it ended, with those that could not be saved",
                 *kept);
        // The destructor calls this again; with the marks still set, it could keep a second copy.
        unsavedKeys_.clear();
        mustWriteAll_ = false;
    } else if (!unsavedKeys_.empty()) {
        logFault("{}; the settings {} are lost", database_->fault(), fmt::join(unsavedKeys_, ", "));
    }
}

int SettingsStore::getInt(std::string_view key, int fallback) const {
    return numberIn(lookUp(key), fallback);
}

float SettingsStore::getFloat(std::string_view key, float fallback) const {
    return numberIn(lookUp(key), fallback);
}

std::string SettingsStore::getString(std::string_view key, std::string_view fallback) const {
    const std::string* value = lookUp(key);
    return value ? *value : std::string(fallback);
}

void SettingsStore::setInt(std::string_view key, int value) {
    setString(key, std::to_string(value));
}

void SettingsStore::setFloat(std::string_view key, float value) {
    // This is the shortest text that reads back as the same float, such as "0.1", so setting an
    // unchanged value marks nothing.
    setString(key, fmt::format("{}", value));
}

void SettingsStore::setString(std::string_view key, std::string_view value) {
    const std::string* old = lookUp(key);
    // An absent key is stored even when the value is empty, since `old` is null then.
    if (old && *old == value) return;
    values_[std::string(key)] = value;
    unsavedKeys_.emplace(key);
}

void SettingsStore::commit(double now) {
    // The request is used up even if the save fails; `retryTime_` then brings the next try.
    const bool isAsked = std::exchange(flushRequested_, false) || (retryTime_ && now >= *retryTime_);
    if (!isAsked || access_ != Access::Open || (unsavedKeys_.empty() && !mustWriteAll_)) return;
    const Outcome outcome = save();
    if (outcome == Outcome::Done) {
        retryTime_.reset();
        return;
    }
    // The old time is empty only at the first failure of a run, so the log and the notice come
    // once. A failure at 10 sets 11; another at 11 sets 12 and says nothing.
    if (std::exchange(retryTime_, now + kRetrySeconds)) return;
    logFault("{}; the settings could not be saved, and will be tried again", database_->fault());
    tellPlayer(outcome == Outcome::Busy ? StoreTrouble::InUse : StoreTrouble::NotSaved);
}

double SettingsStore::secondsUntilRetry(double now) const {
    return retryTime_ ? std::max(0.0, *retryTime_ - now) : std::numeric_limits<double>::infinity();
}

const std::string* SettingsStore::lookUp(std::string_view key) const {
    const auto entry = values_.find(key);
    return entry == values_.end() ? nullptr : &entry->second;
}

SettingsDatabase::Outcome SettingsStore::save() {
    return settle(mustWriteAll_ ? database_->writeAll(values_) : database_->write(values_, unsavedKeys_));
}

// All that the file held is still known, and no other copy of the game can have saved since, so what broke or
// went while the game ran is written anew with exactly the game's values.
SettingsDatabase::Outcome SettingsStore::settle(Outcome outcome) {
    if (outcome == Outcome::Replaced || outcome == Outcome::Damaged) {
        logFault("{}; all that the game holds is written again", database_->fault());
        // Set before the new file is tried: should that fail, the next save writes everything
        // again, not just the marked keys.
        mustWriteAll_ = true;
        if (!dueNotice_)
            dueNotice_ = outcome == Outcome::Replaced ? StoreTrouble::Replaced : StoreTrouble::DamagedInPlay;
        outcome = database_->writeAll(values_);
    }
    if (outcome != Outcome::Done) return outcome;
    unsavedKeys_.clear();
    mustWriteAll_ = false;
    // Whether anything was kept aside is known only after the new file is in place, so the notice
    // is chosen here.
    if (dueNotice_ == StoreTrouble::Replaced && !database_->keptAside().empty())
        dueNotice_ = StoreTrouble::ReplacedKept;
    // Taken out even if it was told before, so that it doesn't stay due and block a later notice.
    const auto notice = std::exchange(dueNotice_, std::nullopt);
    if (notice && toldThisRun_.insert(*notice).second) tellPlayer(*notice);
    return outcome;
}

}  // namespace vaultlark
