#include "stage/services/SettingsStore.h"

#include <charconv>
#include <cmath>
#include <utility>

#include "stage/services/Log.h"
#include "stage/services/SettingsDatabase.h"
#include "stage/services/StoreNotices.h"

namespace vaultlark {
namespace {

using Outcome = SettingsDatabase::Outcome;

template <class Number>
Number numberIn(const std::string* text, Number fallback) {
    if (!text) return fallback;
    Number number{};
    const char* end = text->data() + text->size();
    const auto [stop, error] = std::from_chars(text->data(), end, number);
    return error == std::errc() && stop == end && std::isfinite(number) ? number : fallback;
}

bool keepAside(SettingsDatabase& database) {
    if (!database.keepAside()) return false;
    logFault("{}; it is kept aside, and a new store is started", database.fault());
    return true;
}

}  // namespace

SettingsStore::SettingsStore(std::string path)
    : database_(std::make_unique<SettingsDatabase>(std::move(path))) {
    const Outcome outcome = database_->read(values_);
    if (outcome == Outcome::Done) return;
    if (outcome == Outcome::Damaged && keepAside(*database_)) {
        tellPlayer(StoreTrouble::Damaged);
        return;
    }
    logFault("{}; the settings could not be read, and nothing will be saved", database_->fault());
    isUnread_ = true;
    tellPlayer(StoreTrouble::NotRead);
}

SettingsStore::~SettingsStore() {
    flush();
    commit();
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
    changedKeys_.emplace(key);
}

void SettingsStore::flush() {
    flushRequested_ = true;
}

void SettingsStore::commit() {
    if (!std::exchange(flushRequested_, false) || unsavedKeys_.empty() || isUnread_) return;
    if (save()) {
        unsavedKeys_.clear();
        failureReported_ = false;
    } else if (!std::exchange(failureReported_, true)) {
        logFault("{}; the settings could not be saved", database_->fault());
        tellPlayer(StoreTrouble::NotSaved);
    }
}

const std::string* SettingsStore::lookUp(std::string_view key) const {
    const auto entry = values_.find(key);
    return entry == values_.end() ? nullptr : &entry->second;
}

// All that the file held is still known, so what broke or went while the game ran is written anew.
bool SettingsStore::save() {
    Outcome outcome = rewriteNotice_ ? database_->writeAnew(values_, changedKeys_)
                                     : database_->write(values_, unsavedKeys_);
    if (outcome == Outcome::Replaced) {
        logFault("{}; all that the game holds is written again", database_->fault());
        rewriteNotice_ = rewriteNotice_.value_or(StoreTrouble::Replaced);
        outcome = database_->writeAnew(values_, changedKeys_);
    }
    if (outcome == Outcome::Damaged) {
        rewriteNotice_ = rewriteNotice_.value_or(StoreTrouble::Damaged);
        if (!keepAside(*database_)) return false;
        outcome = database_->writeAnew(values_, changedKeys_);
    }
    if (outcome != Outcome::Done) return false;
    if (rewriteNotice_) tellPlayer(*std::exchange(rewriteNotice_, std::nullopt));
    return true;
}

}  // namespace vaultlark
