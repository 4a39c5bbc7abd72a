#include "stage/services/SettingsDatabase.h"

#include <fmt/core.h>
#include <fmt/ranges.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "stage/services/Files.h"
#include "stage/services/Log.h"

namespace vaultlark {
namespace {

constexpr const char* kColumns = "(key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID";
// As the schema records the table that the game makes, and the one that earlier repairs renamed into place.
constexpr const char* kOwnTable =
    "CREATE TABLE settings (key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID";
constexpr const char* kOwnRenamedTable =
    "CREATE TABLE \"settings\" (key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID";
constexpr const char* kSchemaOfTable =
    "SELECT type, coalesce(sql, '') FROM sqlite_schema"
    " WHERE tbl_name = 'settings' COLLATE NOCASE OR name = 'settings' COLLATE NOCASE";
constexpr const char* kUniqueKeyIndexes =
    "SELECT count(*) FROM pragma_index_list('settings') AS list WHERE list.\"unique\" AND NOT list.partial"
    " AND (SELECT group_concat(name) FROM pragma_index_info(list.name)) = 'key'";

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

// With "PRAGMA integrity_check(1)" or the quicker "PRAGMA quick_check(1)".
int checkIntegrity(sqlite3* connection, const char* pragma) {
    Statement check;
    if (const int code = prepare(connection, pragma, check)) return code;
    if (const int code = sqlite3_step(check.get()); code != SQLITE_ROW) return code;
    return textAt(check, 0) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
}

int insertRow(const Statement& insert, const std::string& key, const std::string& value) {
    bindText(insert, 1, key);
    bindText(insert, 2, value);
    const int code = sqlite3_step(insert.get());
    sqlite3_reset(insert.get());
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

// The statements are fixed, so a plain error means that the file holds something else than our table, and a
// refused row that it has rules of its own (a constraint or a trigger). A short read means that a part is
// gone.
bool meansDamage(int code, int detail) {
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR ||
           code == SQLITE_CONSTRAINT || detail == SQLITE_IOERR_SHORT_READ;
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
    if (outcome != Outcome::Failed && outcome != Outcome::Busy) return outcome;

    // On a full or read-only disk, or while another program holds the file, the saved games must still show.
    const bool isRead = connectToSnapshot() == SQLITE_OK && readRows(values) == SQLITE_OK;
    abandonConnection();
    return isRead ? Outcome::Done : outcome;
}

// The rows before the first damaged part, and those after the last one.
bool SettingsDatabase::salvage(Values& values) {
    abandonConnection();
    Values rows;
    if (connectToSnapshot() == SQLITE_OK) {
        const bool hasOrder = hasRowid();
        const auto readOnward = [&](const char* direction, bool overwrites) {
            const std::string sql =
                fmt::format("SELECT coalesce(key, ''), coalesce(value, '') FROM settings ORDER BY {} {}",
                            hasOrder ? "rowid" : "key", direction);
            Values found;
            Statement select;
            if (prepare(connection_.get(), sql.c_str(), select) != SQLITE_OK) return found;
            while (sqlite3_step(select.get()) == SQLITE_ROW) {
                if (overwrites) {
                    found.insert_or_assign(textAt(select, 0), textAt(select, 1));
                } else {
                    found.try_emplace(textAt(select, 0), textAt(select, 1));
                }
            }
            return found;
        };
        rows = readOnward("ASC", true);
        // Read from the newest end, so the first of a key is its newest.
        for (auto& [key, value] : readOnward("DESC", false)) rows.insert_or_assign(key, std::move(value));
    }
    abandonConnection();
    values = std::move(rows);
    return !values.empty();
}

SettingsDatabase::Outcome SettingsDatabase::write(const Values& values, const std::set<std::string>& keys) {
    return store(values, &keys);
}

SettingsDatabase::Outcome SettingsDatabase::writeAll(const Values& values) {
    return store(values, nullptr);
}

SettingsDatabase::Outcome SettingsDatabase::check() {
    if (!isStillAtPath()) return leaveReplacedFile();
    return connection_ ? write({}, {}) : Outcome::Done;
}

bool SettingsDatabase::keepAside() {
    std::string aside = path_ + ".damaged";
    for (int number = 2; exists(aside); ++number) aside = fmt::format("{}.damaged-{}", path_, number);
    if (exists(path_ + "-wal") && !renamePath(path_ + "-wal", aside + "-wal")) return false;
    if (!removePath(path_ + "-shm") || !renamePath(path_, aside)) return false;
    file_.reset();
    log_.reset();
    return true;
}

int SettingsDatabase::connect(const std::string& name, int flags) {
    sqlite3* connection = nullptr;
    const int code = sqlite3_open_v2(name.c_str(), &connection, flags, nullptr);
    connection_.reset(connection);
    file_ = identityOf(path_);
    log_.reset();
    return code;
}

int SettingsDatabase::openForWriting() {
    // Opening reports a folder that can't be made.
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ignored);
    if (const int code = connect(path_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) return code;

    // The locking mode comes before the log is first used: then the file stays locked until the game ends,
    // and the log's index is kept in this process's memory instead of a file beside it. Nothing waits for a
    // lock that another program holds; the store tries again later.
    const std::string setUp = fmt::format(
        "PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;"
        "CREATE TABLE IF NOT EXISTS settings {}",
        kColumns);
    if (const int code = execute(setUp.c_str())) return code;
    return makeOwnShape();
}

// Opened by its snapshot name, the file is read without a lock, and nothing is made beside it. The locking
// mode keeps the index of the log in memory.
int SettingsDatabase::connectToSnapshot() {
    if (const int code = connect(snapshotUri(path_), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI)) return code;
    return execute("PRAGMA locking_mode = EXCLUSIVE");
}

// What keeps the table from being the game's own, or nothing.
std::string SettingsDatabase::shapeFaults() {
    Statement schema;
    if (prepare(connection_.get(), kSchemaOfTable, schema) != SQLITE_OK) return {};
    std::set<std::string> faults;
    while (sqlite3_step(schema.get()) == SQLITE_ROW) {
        const std::string type = textAt(schema, 0);
        const std::string sql = textAt(schema, 1);
        if (type == "table" && (sql == kOwnTable || sql == kOwnRenamedTable)) continue;
        if (type == "view") faults.emplace("is a view");
        if (type == "trigger") faults.emplace("has triggers");
        if (type == "index") faults.emplace("has indexes of its own");
        if (type != "table") continue;
        int unique = 0;
        faults.emplace(count(kUniqueKeyIndexes, unique) == SQLITE_OK && unique == 0
                           ? "lets a key stand twice"
                           : "has other columns or rules");
    }
    return fmt::format("{}", fmt::join(faults, ", "));
}

// A table made elsewhere may drop, refuse or alter saves, or let a key stand twice so that every save adds a
// row. It is made anew with the newest row of each key.
int SettingsDatabase::makeOwnShape() {
    const std::string faults = shapeFaults();
    if (faults.empty()) return SQLITE_OK;
    if (const int code = execute("BEGIN IMMEDIATE")) return code;
    const std::string kind = text("SELECT type FROM sqlite_schema WHERE name = 'settings' COLLATE NOCASE");
    const std::string repair = fmt::format(
        "CREATE TEMP TABLE settings_newest {0};"
        "INSERT OR REPLACE INTO settings_newest SELECT coalesce(key, ''), coalesce(value, '') FROM settings {1};"
        "DROP {2} settings; CREATE TABLE settings {0};"
        "INSERT INTO settings SELECT key, value FROM settings_newest; DROP TABLE settings_newest",
        kColumns, hasRowid() ? "ORDER BY rowid" : "", kind == "view" ? "VIEW" : "TABLE");
    const int code = execute(repair.c_str());
    if (code != SQLITE_OK) return code;
    logFault("{}: the settings table {}, so it is made anew with the newest value of each key", path_,
             faults);
    return execute("COMMIT");
}

int SettingsDatabase::execute(const char* sql) {
    return sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr);
}

std::string SettingsDatabase::text(const char* sql) {
    Statement query;
    if (prepare(connection_.get(), sql, query) != SQLITE_OK || sqlite3_step(query.get()) != SQLITE_ROW)
        return {};
    return textAt(query, 0);
}

int SettingsDatabase::count(const char* sql, int& number) {
    Statement query;
    if (const int code = prepare(connection_.get(), sql, query)) return code;
    if (const int code = sqlite3_step(query.get()); code != SQLITE_ROW) return code;
    number = sqlite3_column_int(query.get(), 0);
    return SQLITE_OK;
}

// Then the order of the rows is the order in which they were added.
bool SettingsDatabase::hasRowid() {
    Statement probe;
    return prepare(connection_.get(), "SELECT rowid FROM settings LIMIT 0", probe) == SQLITE_OK;
}

int SettingsDatabase::readRows(Values& values) {
    if (const int code = checkIntegrity(connection_.get(), "PRAGMA integrity_check(1)")) return code;
    // A table that could not be made to keep one row for each key yet must still show the newest.
    Statement select;
    const char* sql =
        hasRowid() ? "SELECT key, value FROM settings ORDER BY rowid" : "SELECT key, value FROM settings";
    if (const int code = prepare(connection_.get(), sql, select)) return code;
    Values rows;
    int code = SQLITE_OK;
    while ((code = sqlite3_step(select.get())) == SQLITE_ROW) {
        rows.insert_or_assign(textAt(select, 0), textAt(select, 1));
    }
    if (code != SQLITE_DONE) return code;
    values = std::move(rows);
    return SQLITE_OK;
}

// Without keys, the table is emptied first and takes all of the values.
int SettingsDatabase::writeRows(const Values& values, const std::set<std::string>* keys) {
    if (!keys) {
        if (const int code = execute("DELETE FROM settings")) return code;
    }
    Statement replace;
    if (const int code = prepare(connection_.get(),
                                 "INSERT OR REPLACE INTO settings (key, value) VALUES (?, ?)", replace)) {
        return code;
    }
    if (keys) {
        for (const std::string& key : *keys) {
            if (const int code = insertRow(replace, key, values.at(key))) return code;
        }
        return SQLITE_OK;
    }
    for (const auto& [key, value] : values) {
        if (const int code = insertRow(replace, key, value)) return code;
    }
    return SQLITE_OK;
}

SettingsDatabase::Outcome SettingsDatabase::store(const Values& values, const std::set<std::string>* keys) {
    if (!isStillAtPath()) return leaveReplacedFile();
    int code = connection_ ? SQLITE_OK : openForWriting();
    if (code == SQLITE_OK) code = checkOnDisk();
    if (code == SQLITE_OK) code = writeRows(values, keys);
    if (code == SQLITE_OK) code = execute("COMMIT");
    if (code == SQLITE_OK) log_ = identityOf(path_ + "-wal");
    return conclude(code);
}

// Begins the transaction. What SQLite holds in memory is read anew from the disk and checked, or damage done
// behind its back would go unseen, and every later save would be lost with the file.
int SettingsDatabase::checkOnDisk() {
    sqlite3_db_release_memory(connection_.get());
    const int code = execute("BEGIN IMMEDIATE");
    return code == SQLITE_OK ? checkIntegrity(connection_.get(), "PRAGMA quick_check(1)") : code;
}

std::optional<SettingsDatabase::Identity> SettingsDatabase::identityOf(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) return std::nullopt;
    return Identity{status.st_dev, status.st_ino};
}

// A file that can't be looked at is not known to have moved.
bool SettingsDatabase::hasMoved(const std::string& path, const Identity& opened) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) return errno == ENOENT || errno == ENOTDIR;
    return status.st_dev != opened.device || status.st_ino != opened.inode;
}

// Also after a failure has closed the connection: the file that was read or written last must still be there.
// Without one, there is nothing to compare.
bool SettingsDatabase::isStillAtPath() const {
    if (!file_) return !connection_;
    return !hasMoved(path_, *file_) && !(log_ && hasMoved(path_ + "-wal", *log_));
}

// A log left beside the path would be read as a part of the file that now stands there. All that it holds is
// written anew.
SettingsDatabase::Outcome SettingsDatabase::leaveReplacedFile() {
    fault_ = fmt::format("{}: the file was replaced or removed while the game ran", path_);
    const bool isLogLeft = (!file_ || hasMoved(path_, *file_)) && log_ && !hasMoved(path_ + "-wal", *log_);
    abandonConnection();
    if (isLogLeft && removePath(path_ + "-wal")) removePath(path_ + "-shm");
    // What stands there now is the file to write.
    file_.reset();
    log_.reset();
    return Outcome::Replaced;
}

SettingsDatabase::Outcome SettingsDatabase::conclude(int code) {
    if (code == SQLITE_OK) return Outcome::Done;
    const int detail = connection_ ? sqlite3_extended_errcode(connection_.get()) : code;
    fault_ = fmt::format("{}: {}", path_, sqlite3_errstr(code));
    abandonConnection();
    if (code == SQLITE_BUSY || code == SQLITE_LOCKED) {
        fault_ += ", since another program is using it";
        return Outcome::Busy;
    }
    return meansDamage(code, detail) ? Outcome::Damaged : Outcome::Failed;
}

// Closing rolls back, and the next write starts afresh. It must leave the files as they were found.
void SettingsDatabase::abandonConnection() {
    if (connection_) sqlite3_db_config(connection_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    connection_.reset();
}

}  // namespace vaultlark
