#include "stage/services/SettingsDatabase.h"

#include <fmt/core.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "stage/services/Files.h"

namespace vaultlark {
namespace {

// How long to wait for another running copy to finish its transaction.
constexpr int kLockWaitMilliseconds = 2000;
constexpr int kLockPollMilliseconds = 10;

struct Finalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, Finalizer>;

int prepare(sqlite3* connection, const char* sql, Statement& statement) {
    sqlite3_stmt* prepared = nullptr;
    const int code = sqlite3_prepare_v2(connection, sql, -1, &prepared, nullptr);
    statement.reset(prepared);
    return code;
}

std::string textAt(const Statement& row, int column) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row.get(), column));
    return bytes ? std::string(bytes, sqlite3_column_bytes(row.get(), column)) : std::string();
}

void bindText(const Statement& statement, int parameter, const std::string& text) {
    sqlite3_bind_text64(statement.get(), parameter, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

int checkIntegrity(sqlite3* connection) {
    Statement check;
    if (const int code = prepare(connection, "PRAGMA integrity_check(1)", check)) return code;
    if (const int code = sqlite3_step(check.get()); code != SQLITE_ROW) return code;
    return textAt(check, 0) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
}

// The statements are fixed, so a plain error means that the file holds something else than our table.
bool meansDamage(int code) {
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
}

bool exists(const std::string& path) {
    return access(path.c_str(), F_OK) == 0;
}

// A file in a folder that can't be looked into is not known to be missing.
bool isMissing(const std::string& path) {
    return !exists(path) && (errno == ENOENT || errno == ENOTDIR);
}

// Opened by this name, a database is read without taking a lock or making any file beside it. The log that a
// killed game has left holds its latest saves, and an immutable database would pass over it.
std::string snapshotUri(const std::string& path) {
    std::string uri = "file:";
    for (const unsigned char c : path) uri += fmt::format("%{:02x}", c);
    return uri + (isMissing(path + "-wal") ? "?immutable=1" : "?vfs=unix-none");
}

}  // namespace

void SettingsDatabase::Closer::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

SettingsDatabase::SettingsDatabase(std::string path) : path_(std::move(path)) {}

SettingsDatabase::Outcome SettingsDatabase::read(Values& values) {
    if (isMissing(path_)) return Outcome::Done;
    int code = openForWriting();
    if (code == SQLITE_OK) code = readRows(values);
    const Outcome outcome = conclude(code);
    if (outcome != Outcome::Failed) return outcome;

    // On a full or read-only disk the saved games must still show.
    // The locking mode keeps the index of the log in memory.
    const bool isRead = connect(snapshotUri(path_), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI) == SQLITE_OK &&
                        execute("PRAGMA locking_mode = EXCLUSIVE") == SQLITE_OK &&
                        readRows(values) == SQLITE_OK;
    abandonConnection();
    return isRead ? Outcome::Done : Outcome::Failed;
}

SettingsDatabase::Outcome SettingsDatabase::write(const Values& values, const std::set<std::string>& keys) {
    int code = connection_ ? SQLITE_OK : openForWriting();
    if (code == SQLITE_OK) code = execute("BEGIN IMMEDIATE");
    if (code == SQLITE_OK) code = writeRows(values, keys);
    if (code == SQLITE_OK) code = execute("COMMIT");
    return conclude(code);
}

bool SettingsDatabase::keepAside() {
    std::string aside = path_ + ".damaged";
    for (int number = 2; exists(aside); ++number) aside = fmt::format("{}.damaged-{}", path_, number);
    if (exists(path_ + "-wal") && !renamePath(path_ + "-wal", aside + "-wal")) return false;
    return removePath(path_ + "-shm") && renamePath(path_, aside);
}

int SettingsDatabase::connect(const std::string& name, int flags) {
    sqlite3* connection = nullptr;
    const int code = sqlite3_open_v2(name.c_str(), &connection, flags, nullptr);
    connection_.reset(connection);
    return code;
}

int SettingsDatabase::openForWriting() {
    // Opening reports a folder that can't be made.
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ignored);
    if (const int code = connect(path_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) return code;

    // SQLite doesn't wait for a lock while it changes the journal mode.
    for (int waited = 0;; waited += kLockPollMilliseconds) {
        const int code = execute(
            "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;"
            "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID");
        if (code == SQLITE_OK) return sqlite3_busy_timeout(connection_.get(), kLockWaitMilliseconds);
        if (code != SQLITE_BUSY || waited >= kLockWaitMilliseconds) return code;
        sqlite3_sleep(kLockPollMilliseconds);
    }
}

int SettingsDatabase::execute(const char* sql) {
    return sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr);
}

int SettingsDatabase::readRows(Values& values) {
    if (const int code = checkIntegrity(connection_.get())) return code;
    Statement select;
    if (const int code = prepare(connection_.get(), "SELECT key, value FROM settings", select)) return code;
    Values rows;
    int code = SQLITE_OK;
    while ((code = sqlite3_step(select.get())) == SQLITE_ROW) {
        rows.emplace(textAt(select, 0), textAt(select, 1));
    }
    if (code != SQLITE_DONE) return code;
    values = std::move(rows);
    return SQLITE_OK;
}

int SettingsDatabase::writeRows(const Values& values, const std::set<std::string>& keys) {
    Statement insert;
    const char* sql = "INSERT OR REPLACE INTO settings (key, value) VALUES (?, ?)";
    if (const int code = prepare(connection_.get(), sql, insert)) return code;
    for (const std::string& key : keys) {
        bindText(insert, 1, key);
        bindText(insert, 2, values.at(key));
        if (const int code = sqlite3_step(insert.get()); code != SQLITE_DONE) return code;
        sqlite3_reset(insert.get());
    }
    return SQLITE_OK;
}

SettingsDatabase::Outcome SettingsDatabase::conclude(int code) {
    if (code == SQLITE_OK) return Outcome::Done;
    fault_ = fmt::format("{}: {}", path_, sqlite3_errstr(code));
    abandonConnection();
    return meansDamage(code) ? Outcome::Damaged : Outcome::Failed;
}

// Closing rolls back, and the next write starts afresh. It must leave the files as they were found.
void SettingsDatabase::abandonConnection() {
    if (connection_) sqlite3_db_config(connection_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    connection_.reset();
}

}  // namespace vaultlark
