#include "stage/services/SettingsDatabase.h"

#include <fmt/core.h>
#include <fmt/ranges.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <thread>

#include "stage/services/Files.h"
#include "stage/services/Log.h"
#include "stage/services/PendingFile.h"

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
// SQLite's own tables are named so.
constexpr const char* kTablesOfOthers =
    "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name <> 'settings' COLLATE NOCASE"
    " AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'";
constexpr const char* kHasSettings =
    "SELECT count(*) FROM sqlite_schema WHERE name = 'settings' COLLATE NOCASE";

// The endings of the names that a file is kept under: one that was damaged, and one that was not the game's.
constexpr const char* kDamagedEnding = ".damaged";
constexpr const char* kForeignEnding = ".foreign";

constexpr auto kTakingInterval = std::chrono::milliseconds(50);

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

int executeOn(sqlite3* connection, const char* sql) {
    return sqlite3_exec(connection, sql, nullptr, nullptr, nullptr);
}

int count(sqlite3* connection, const char* sql, int& number) {
    Statement query;
    if (const int code = prepare(connection, sql, query)) return code;
    if (const int code = sqlite3_step(query.get()); code != SQLITE_ROW) return code;
    number = sqlite3_column_int(query.get(), 0);
    return SQLITE_OK;
}

std::string text(sqlite3* connection, const char* sql) {
    Statement query;
    if (prepare(connection, sql, query) != SQLITE_OK || sqlite3_step(query.get()) != SQLITE_ROW) return {};
    return textAt(query, 0);
}

// With "PRAGMA integrity_check(1)" or the quicker "PRAGMA quick_check(1)".
int checkIntegrity(sqlite3* connection, const char* pragma) {
    Statement check;
    if (const int code = prepare(connection, pragma, check)) return code;
    if (const int code = sqlite3_step(check.get()); code != SQLITE_ROW) return code;
    return textAt(check, 0) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
}

// Then the order of the rows is the order in which they were added.
bool hasRowid(sqlite3* connection) {
    Statement probe;
    return prepare(connection, "SELECT rowid FROM settings LIMIT 0", probe) == SQLITE_OK;
}

// A table that could not be made to keep one row for each key yet must still show the newest.
int readRows(sqlite3* connection, SettingsDatabase::Values& values) {
    int tables = 0;
    if (const int code = count(connection, kHasSettings, tables)) return code;
    if (tables == 0) return SQLITE_OK;
    Statement select;
    const char* sql = hasRowid(connection) ? "SELECT key, value FROM settings ORDER BY rowid"
                                           : "SELECT key, value FROM settings";
    if (const int code = prepare(connection, sql, select)) return code;
    SettingsDatabase::Values rows;
    int code = SQLITE_OK;
    while ((code = sqlite3_step(select.get())) == SQLITE_ROW) {
        rows.insert_or_assign(textAt(select, 0), textAt(select, 1));
    }
    if (code != SQLITE_DONE) return code;
    values = std::move(rows);
    return SQLITE_OK;
}

// The rows before the first damaged part, read onward, and those after the last one, read back from the
// newest end, so that the first of a key is its newest.
SettingsDatabase::Values salvageRows(sqlite3* connection) {
    const bool hasOrder = hasRowid(connection);
    const auto readOnward = [&](const char* direction, bool overwrites) {
        const std::string sql =
            fmt::format("SELECT coalesce(key, ''), coalesce(value, '') FROM settings ORDER BY {} {}",
                        hasOrder ? "rowid" : "key", direction);
        SettingsDatabase::Values found;
        Statement select;
        if (prepare(connection, sql.c_str(), select) != SQLITE_OK) return found;
        while (sqlite3_step(select.get()) == SQLITE_ROW) {
            if (overwrites) {
                found.insert_or_assign(textAt(select, 0), textAt(select, 1));
            } else {
                found.try_emplace(textAt(select, 0), textAt(select, 1));
            }
        }
        return found;
    };
    SettingsDatabase::Values rows = readOnward("ASC", true);
    for (auto& [key, value] : readOnward("DESC", false)) rows.insert_or_assign(key, std::move(value));
    return rows;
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

bool isBusy(int code) {
    return code == SQLITE_BUSY || code == SQLITE_LOCKED;
}

// Opened by this name, a database is read without taking a lock or making any file beside it. The log that a
// killed game has left holds its latest saves, and an immutable database would pass over it.
std::string snapshotUri(const std::string& path) {
    std::string uri = "file:";
    for (const unsigned char c : path) uri += fmt::format("%{:02x}", c);
    return uri +
           (entryAt(path + "-wal").kind == FolderEntry::Kind::Missing ? "?immutable=1" : "?vfs=unix-none");
}

// Where the path is a link, SQLite keeps its log beside the file that the link leads to.
std::string realPathOf(const std::string& path) {
    std::error_code error;
    std::filesystem::path real = std::filesystem::canonical(path, error);
    return error ? path : real.string();
}

// Anything but a plain file beside the database would be opened by SQLite, and a pipe would hold it for good.
std::optional<std::string> oddCompanionOf(const std::string& database) {
    for (const std::string& companion : companionsOf(realPathOf(database))) {
        const FolderEntry::Kind kind = entryAt(companion).kind;
        if (kind == FolderEntry::Kind::Other || kind == FolderEntry::Kind::Unknown) return companion;
    }
    return std::nullopt;
}

// A database of the game's shape that holds exactly these values, as the bytes of its file.
int imageOf(const SettingsDatabase::Values& values, std::string& image) {
    sqlite3* opened = nullptr;
    int code = sqlite3_open(":memory:", &opened);
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> memory(opened, sqlite3_close);
    const std::string create = fmt::format("CREATE TABLE settings {}; BEGIN", kColumns);
    if (code == SQLITE_OK) code = executeOn(memory.get(), create.c_str());
    Statement insert;
    if (code == SQLITE_OK)
        code = prepare(memory.get(), "INSERT INTO settings (key, value) VALUES (?, ?)", insert);
    for (auto row = values.begin(); code == SQLITE_OK && row != values.end(); ++row) {
        code = insertRow(insert, row->first, row->second);
    }
    insert.reset();
    if (code == SQLITE_OK) code = executeOn(memory.get(), "COMMIT");
    if (code != SQLITE_OK) return code;
    sqlite3_int64 size = 0;
    unsigned char* bytes = sqlite3_serialize(memory.get(), "main", &size, 0);
    if (!bytes) return SQLITE_NOMEM;
    image.assign(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(size));
    sqlite3_free(bytes);
    return SQLITE_OK;
}

}  // namespace

// What a file is, read without writing.
struct SettingsDatabase::Reading {
    enum class Kind { Sound, Damaged, NotTheGames, Unreadable };
    Kind kind = Kind::Unreadable;
    // All of a sound file's, and what could still be read of a damaged one.
    Values rows = {};
    std::string fault = {};
};

void SettingsDatabase::Closer::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

SettingsDatabase::SettingsDatabase(std::string path) : path_(std::move(path)) {}

SettingsDatabase::Finding SettingsDatabase::open(Values& values, double secondsToWait) {
    values.clear();
    letGo();
    const FolderEntry entry = entryAt(path_);
    if (entry.kind == FolderEntry::Kind::Unknown) {
        fault_ = fmt::format("{}: can't be looked at: {}", path_, std::strerror(entry.error));
        return Finding::Unreadable;
    }
    if (entry.kind == FolderEntry::Kind::Other) {
        fault_ = fmt::format("{}: not a regular file", path_);
        return Finding::Unreadable;
    }
    if (const auto odd = oddCompanionOf(path_)) {
        fault_ = fmt::format("{}: not a regular file", *odd);
        return Finding::Unreadable;
    }

    Reading reading;
    if (entry.kind == FolderEntry::Kind::File) reading = inspect(path_);
    const bool isEmpty = entry.kind == FolderEntry::Kind::Missing ||
                         (reading.kind == Reading::Kind::Sound && reading.rows.empty());
    if (const auto rescue = rescueFromKeptAside(entry, isEmpty, values)) return *rescue;
    if (entry.kind == FolderEntry::Kind::Missing) return Finding::Taken;

    fault_ = reading.fault;
    switch (reading.kind) {
        case Reading::Kind::Sound: values = std::move(reading.rows); return take(values, secondsToWait);
        case Reading::Kind::Damaged: values = std::move(reading.rows); return Finding::Damaged;
        case Reading::Kind::Unreadable: return Finding::Unreadable;
        case Reading::Kind::NotTheGames: break;
    }
    const auto aside = moveAside(path_, kForeignEnding, std::nullopt, LeftAtPath::Nothing);
    if (!aside) return Finding::Unreadable;
    syncFolderOf(path_);
    fault_ += fmt::format("; it is kept as it was as {}", *aside);
    return Finding::SetAside;
}

SettingsDatabase::Outcome SettingsDatabase::read(Values& values) {
    values.clear();
    const FolderEntry entry = entryAt(path_);
    if (entry.kind == FolderEntry::Kind::Missing) return Outcome::Done;
    Reading reading;
    reading.fault = fmt::format("{}: not a regular file", path_);
    if (entry.kind == FolderEntry::Kind::File && !oddCompanionOf(path_)) reading = inspect(path_);
    fault_ = reading.fault;
    if (reading.kind == Reading::Kind::Sound) values = std::move(reading.rows);
    if (reading.kind == Reading::Kind::Damaged) return Outcome::Damaged;
    return reading.kind == Reading::Kind::Sound ? Outcome::Done : Outcome::Failed;
}

SettingsDatabase::Reading SettingsDatabase::inspect(const std::string& file) const {
    sqlite3* opened = nullptr;
    int code =
        sqlite3_open_v2(snapshotUri(file).c_str(), &opened, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    Connection snapshot(opened);
    // Closing it must leave the files as they were found: no checkpoint, and a log that is empty stays.
    sqlite3_db_config(snapshot.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // The locking mode keeps the index of the log in memory.
    if (code == SQLITE_OK) code = executeOn(snapshot.get(), "PRAGMA locking_mode = EXCLUSIVE");
    if (code == SQLITE_OK) code = checkIntegrity(snapshot.get(), "PRAGMA integrity_check(1)");
    int others = 0;
    if (code == SQLITE_OK) code = count(snapshot.get(), kTablesOfOthers, others);
    if (code == SQLITE_OK && others > 0) {
        return {.kind = Reading::Kind::NotTheGames,
                .fault =
                    fmt::format("{}: holds tables besides the game's own, so it is another program's", file)};
    }
    Values rows;
    if (code == SQLITE_OK) code = readRows(snapshot.get(), rows);
    if (code == SQLITE_OK) return {.kind = Reading::Kind::Sound, .rows = std::move(rows)};

    const int detail = snapshot ? sqlite3_extended_errcode(snapshot.get()) : code;
    const std::string fault = fmt::format("{}: {}", file, sqlite3_errstr(code));
    if (!meansDamage(code, detail)) return {.kind = Reading::Kind::Unreadable, .fault = fault};
    return {.kind = Reading::Kind::Damaged, .rows = salvageRows(snapshot.get()), .fault = fault};
}

// A repair that was cut short leaves the damaged file under both names, and its log under the kept one. A
// store that is missing or empty may be what an older game left of such a repair.
std::optional<SettingsDatabase::Finding> SettingsDatabase::rescueFromKeptAside(const FolderEntry& entry,
                                                                               bool isEmpty, Values& values) {
    const std::vector<std::string> kept = filesKeptAside(path_, kDamagedEnding);
    const auto readKept = [&](const std::string& name) {
        Reading reading = oddCompanionOf(name) ? Reading{} : inspect(name);
        return std::move(reading.rows);
    };
    for (const std::string& name : kept) {
        if (!entry.identity || identityOf(name) != entry.identity) continue;
        values = readKept(name);
        fault_ = fmt::format("{}: its repair was cut short, and {} holds the damaged file and its log", path_,
                             name);
        return Finding::Damaged;
    }
    // Only the newest: an older one was taken over by the repair that kept the next.
    if (!isEmpty || kept.empty()) return std::nullopt;
    values = readKept(kept.front());
    if (values.empty()) return std::nullopt;
    fault_ = fmt::format("{}: {}, beside {}; the {} settings that could be read of it are written anew",
                         path_, entry.kind == FolderEntry::Kind::Missing ? "missing" : "empty", kept.front(),
                         values.size());
    return Finding::Rescued;
}

// Nothing waits for a lock at a save, but the start does: a game that is closing, or a program that reads the
// file for a moment, lets go soon.
SettingsDatabase::Finding SettingsDatabase::take(Values& values, double secondsToWait) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(secondsToWait);
    int code = connectAndTake();
    while (isBusy(code) && std::chrono::steady_clock::now() < deadline) {
        letGo();
        std::this_thread::sleep_for(kTakingInterval);
        code = connectAndTake();
    }
    if (code == SQLITE_OK) code = makeOwnShape();
    Values held;
    if (code == SQLITE_OK) code = readRows(connection_.get(), held);
    // What stands at the path later must be this file.
    file_ = identityOf(path_);
    if (code == SQLITE_OK) {
        values = std::move(held);
        log_ = identityOf(path_ + "-wal");
        return Finding::Taken;
    }
    fault_ = fmt::format("{}: {}", path_, sqlite3_errstr(code));
    letGo();
    if (!isBusy(code)) return Finding::NotTaken;
    // Another program may be writing it.
    values.clear();
    fault_ = fmt::format("{}: another program held it for {} s", path_, secondsToWait);
    return Finding::HeldElsewhere;
}

int SettingsDatabase::connectAndTake() {
    sqlite3* opened = nullptr;
    const int code = sqlite3_open_v2(path_.c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr);
    connection_.reset(opened);
    if (code != SQLITE_OK) return code;
    // The locking mode comes before the log is first used: then the file stays locked until the game ends,
    // and the log's index is kept in this process's memory instead of a file beside it. Taking the lock
    // writes nothing.
    if (const int taking = execute("PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; COMMIT")) return taking;
    // A file that can't be written keeps the mode it has.
    if (text(connection_.get(), "PRAGMA journal_mode = WAL") != "wal") return SQLITE_READONLY;
    const std::string setUp =
        fmt::format("PRAGMA synchronous = FULL; CREATE TABLE IF NOT EXISTS settings {}", kColumns);
    return execute(setUp.c_str());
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
        faults.emplace(count(connection_.get(), kUniqueKeyIndexes, unique) == SQLITE_OK && unique == 0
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
    const std::string kind =
        text(connection_.get(), "SELECT type FROM sqlite_schema WHERE name = 'settings' COLLATE NOCASE");
    const std::string repair = fmt::format(
        "CREATE TEMP TABLE settings_newest {0};"
        "INSERT OR REPLACE INTO settings_newest SELECT coalesce(key, ''), coalesce(value, '') FROM settings {1};"
        "DROP {2} settings; CREATE TABLE settings {0};"
        "INSERT INTO settings SELECT key, value FROM settings_newest; DROP TABLE settings_newest",
        kColumns, hasRowid(connection_.get()) ? "ORDER BY rowid" : "", kind == "view" ? "VIEW" : "TABLE");
    const int code = execute(repair.c_str());
    if (code != SQLITE_OK) return code;
    logFault("{}: the settings table {}, so it is made anew with the newest value of each key", path_,
             faults);
    return execute("COMMIT");
}

SettingsDatabase::Outcome SettingsDatabase::write(const Values& values, const std::set<std::string>& keys) {
    if (!isStillAtPath()) return leaveReplacedFile();
    // Nothing has been made yet.
    if (!file_) return writeAll(values);
    int code = connection_ ? SQLITE_OK : connectAndTake();
    // What SQLite holds in memory is read anew from the disk and checked, or damage done behind its back
    // would go unseen, and every later save would be lost with the file.
    if (code == SQLITE_OK) {
        sqlite3_db_release_memory(connection_.get());
        code = execute("BEGIN IMMEDIATE");
    }
    if (code == SQLITE_OK) code = checkIntegrity(connection_.get(), "PRAGMA quick_check(1)");
    Statement replace;
    if (code == SQLITE_OK)
        code =
            prepare(connection_.get(), "INSERT OR REPLACE INTO settings (key, value) VALUES (?, ?)", replace);
    for (auto key = keys.begin(); code == SQLITE_OK && key != keys.end(); ++key) {
        code = insertRow(replace, *key, values.at(*key));
    }
    replace.reset();
    if (code == SQLITE_OK) code = execute("COMMIT");
    if (code == SQLITE_OK) log_ = identityOf(path_ + "-wal");
    return conclude(code);
}

SettingsDatabase::Outcome SettingsDatabase::writeAll(const Values& values) {
    letGo();
    std::string image;
    if (const int code = imageOf(values, image)) {
        fault_ = fmt::format("{}: {}", path_, sqlite3_errstr(code));
        return Outcome::Failed;
    }
    return putInPlace(image);
}

SettingsDatabase::Outcome SettingsDatabase::verify() {
    if (!isStillAtPath()) return leaveReplacedFile();
    if (!connection_) return Outcome::Done;
    sqlite3_db_release_memory(connection_.get());
    int code = execute("BEGIN");
    if (code == SQLITE_OK) code = checkIntegrity(connection_.get(), "PRAGMA quick_check(1)");
    if (code == SQLITE_OK) code = execute("COMMIT");
    return conclude(code);
}

// The new file is whole and on the disk before anything at the path is touched. A kill at any moment leaves
// either the file that stood there, kept aside or not, or the new one.
SettingsDatabase::Outcome SettingsDatabase::putInPlace(const std::string& image) {
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ignored);
    {
        // Closed before the file is taken: closing any of its descriptors would let go of the process's
        // locks.
        PendingFile file(path_);
        if (!file.append(image) || !file.sync() || !clearPath() || !file.publish()) {
            if (!file.fault().empty()) fault_ = file.fault();
            return Outcome::Failed;
        }
    }
    file_ = identityOf(path_);
    log_.reset();
    // Taken at once, so that no other program comes in between; where that fails, the next save tries again.
    if (connectAndTake() == SQLITE_OK) {
        log_ = identityOf(path_ + "-wal");
    } else {
        letGo();
    }
    return Outcome::Done;
}

// Keeps aside what stands at the path, if it may hold something of worth, and removes the files beside it: a
// log of the game's own that outlived its file, or another file's, would be read as a part of the one put
// there next.
bool SettingsDatabase::clearPath() {
    const std::string log = path_ + "-wal";
    const FolderEntry there = entryAt(path_);
    const bool isHeldFile = file_ && there.identity == file_;
    if (!isHeldFile && log_ && identityOf(log) == log_ && !removePath(log)) {
        fault_ = fmt::format("{}: the game's own log can't be removed", log);
        return false;
    }
    const char* keptAs = nullptr;
    if (isHeldFile) {
        keptAs = kDamagedEnding;
    } else if (there.kind == FolderEntry::Kind::Other || there.kind == FolderEntry::Kind::Unknown) {
        keptAs = kForeignEnding;
    } else if (there.kind == FolderEntry::Kind::File) {
        const auto& kept = filesKeptAside(path_, kDamagedEnding);
        const bool isKeptAlready = std::ranges::any_of(
            kept, [&](const std::string& name) { return identityOf(name) == there.identity; });
        const Reading::Kind kind =
            isKeptAlready || oddCompanionOf(path_) ? Reading::Kind::Sound : inspect(path_).kind;
        if (kind == Reading::Kind::Damaged) keptAs = kDamagedEnding;
        if (kind == Reading::Kind::NotTheGames || kind == Reading::Kind::Unreadable) keptAs = kForeignEnding;
    }
    if (keptAs) {
        const auto aside = moveAside(path_, keptAs, isHeldFile ? std::nullopt : log_, LeftAtPath::File);
        if (!aside) {
            fault_ = fmt::format("{}: can't be kept aside", path_);
            return false;
        }
        logTrace("{}: what stood there is kept as it was as {}", path_, *aside);
    }
    if (removeCompanions(path_)) return true;
    fault_ = fmt::format("{}: the files beside it can't be removed", path_);
    return false;
}

// Also after a failure has let the file go: the file that was read or written last must still be there.
bool SettingsDatabase::isStillAtPath() const {
    if (!file_) return true;
    return !hasMoved(path_, *file_) && !(log_ && hasMoved(path_ + "-wal", *log_));
}

// A log left beside the path would be read as a part of the file that now stands there, so it goes at once.
SettingsDatabase::Outcome SettingsDatabase::leaveReplacedFile() {
    fault_ = fmt::format("{}: the file was replaced or removed while the game ran", path_);
    letGo();
    if (log_ && identityOf(path_ + "-wal") == log_ && removeCompanions(path_)) log_.reset();
    // What stands there now is for the next write to judge.
    file_.reset();
    return Outcome::Replaced;
}

SettingsDatabase::Outcome SettingsDatabase::conclude(int code) {
    if (code == SQLITE_OK) return Outcome::Done;
    const int detail = connection_ ? sqlite3_extended_errcode(connection_.get()) : code;
    fault_ = fmt::format("{}: {}", path_, sqlite3_errstr(code));
    letGo();
    if (isBusy(code)) {
        fault_ += ", since another program is using it";
        return Outcome::Busy;
    }
    return meansDamage(code, detail) ? Outcome::Damaged : Outcome::Failed;
}

// Closing rolls back, and the next write starts afresh. It must leave the files as they were found.
void SettingsDatabase::letGo() {
    if (connection_) sqlite3_db_config(connection_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    connection_.reset();
}

int SettingsDatabase::execute(const char* sql) const {
    return executeOn(connection_.get(), sql);
}

}  // namespace vaultlark
