#include "stage/services/SettingsStore.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

#include "stage/services/Log.h"
#include "stage/services/SettingsDatabase.h"
#include "stage/services/StoreNotices.h"

namespace vaultlark {
namespace {

using Outcome = SettingsDatabase::Outcome;

// A lock that another program holds, or a full disk, may pass without the player doing anything.
constexpr double kRetrySeconds = 1;

template <class Number>
Number numberIn(const std::string* text, Number fallback) {
    if (!text) return fallback;
    Number number{};
    const char* end = text->data() + text->size();
    const auto [stop, error] = std::from_chars(text->data(), end, number);
    return error == std::errc() && stop == end && std::isfinite(number) ? number : fallback;
}

bool keepAside(SettingsDatabase& database, std::string_view startsWith = "a new store is started") {
    if (!database.keepAside()) return false;
    logFault("{}; it is kept aside, and {}", database.fault(), startsWith);
    return true;
}

}  // namespace

SettingsStore::SettingsStore(std::string path)
    : database_(std::make_unique<SettingsDatabase>(std::move(path))) {
    const Outcome outcome = database_->read(values_);
    if (outcome == Outcome::Done) return;
    if (outcome == Outcome::Damaged) {
        SettingsDatabase::Values readable;
        const bool isSalvaged = database_->salvage(readable);
        const std::string startsWith = fmt::format(
            "a new store is started with the {} settings that could still be read", readable.size());
        if (keepAside(*database_, startsWith)) {
            if (!isSalvaged) {
                tellPlayer(StoreTrouble::Unreadable);
                return;
            }
            values_ = std::move(readable);
            for (const auto& entry : values_) unsavedKeys_.insert(entry.first);
            // Written at once, so that a kill loses none of it; what fails is tried again.
            rewriteNotice_ = StoreTrouble::Salvaged;
            flush();
            commit(0);
            return;
        }
    }
    logFault("{}; the settings could not be read, and nothing will be saved", database_->fault());
    isUnread_ = true;
    tellPlayer(StoreTrouble::NotRead);
}

// Nothing may be unsaved and yet the file gone, or another in its place.
SettingsStore::~SettingsStore() {
    if (isUnread_) return;
    const bool isSaved = unsavedKeys_.empty() && !rewriteNotice_ ? settle(database_->check()) : save();
    if (!isSaved) logFault("{}; the settings could not be saved as the game ended", database_->fault());
}

bool SettingsStore::getBool(std::string_view key, bool fallback) const {
    return getInt(key, fallback ? 1 : 0) != 0;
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

void SettingsStore::setBool(std::string_view key, bool value) {
    setInt(key, value ? 1 : 0);
}

void SettingsStore::setInt(std::string_view key, int value) {
    setString(key, std::to_string(value));
}

void SettingsStore::setFloat(std::string_view key, float value) {
    setString(key, fmt::format("{}", value));
}

void SettingsStore::setString(std::string_view key, std::string_view value) {
    const std::string* old = lookUp(key);
    if (old && *old == value) return;
    values_[std::string(key)] = value;
    unsavedKeys_.emplace(key);
}

void SettingsStore::flush() {
    flushRequested_ = true;
}

void SettingsStore::commit(double now) {
    const bool isAsked = std::exchange(flushRequested_, false) || (retryTime_ && now >= *retryTime_);
    if (!isAsked || isUnread_ || (unsavedKeys_.empty() && !rewriteNotice_)) return;
    if (save()) {
        failureReported_ = false;
        retryTime_.reset();
        return;
    }
    retryTime_ = now + kRetrySeconds;
    if (std::exchange(failureReported_, true)) return;
    logFault("{}; the settings could not be saved, and will be tried again", database_->fault());
    tellPlayer(lastOutcome_ == Outcome::Busy ? StoreTrouble::InUse : StoreTrouble::NotSaved);
}

double SettingsStore::secondsUntilRetry(double now) const {
    return retryTime_ ? std::max(0.0, *retryTime_ - now) : std::numeric_limits<double>::infinity();
}

const std::string* SettingsStore::lookUp(std::string_view key) const {
    const auto entry = values_.find(key);
    return entry == values_.end() ? nullptr : &entry->second;
}

bool SettingsStore::save() {
    return settle(rewriteNotice_ ? database_->writeAll(values_) : database_->write(values_, unsavedKeys_));
}

// All that the file held is still known, and no other copy of the game can have saved since, so what broke
// or went while the game ran is written anew with exactly the game's values.
bool SettingsStore::settle(Outcome outcome) {
    if (outcome == Outcome::Replaced) {
        logFault("{}; all that the game holds is written again", database_->fault());
        rewriteNotice_ = rewriteNotice_.value_or(StoreTrouble::Replaced);
        outcome = database_->writeAll(values_);
    }
    if (outcome == Outcome::Damaged) {
        rewriteNotice_ = rewriteNotice_.value_or(StoreTrouble::Damaged);
        if (!keepAside(*database_)) return false;
        outcome = database_->writeAll(values_);
    }
    lastOutcome_ = outcome;
    if (outcome != Outcome::Done) return false;
    unsavedKeys_.clear();
    if (rewriteNotice_) tellPlayer(*std::exchange(rewriteNotice_, std::nullopt));
    return true;
}

}  // namespace vaultlark
