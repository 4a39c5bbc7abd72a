#include "stage/services/SettingsDatabase.h"

#include <fmt/core.h>
#include <fmt/ranges.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <thread>
#include <utility>

#include "stage/services/Files.h"
#include "stage/services/Log.h"
#include "stage/services/PendingFile.h"

namespace vaultlark {
namespace {

constexpr const char* kColumns = "(key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID";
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
    "SELECT count(*) FROM sqlite_schema WHERE type IN ('table', 'view') AND name = 'settings' COLLATE NOCASE";

using Statement =
    std::unique_ptr<sqlite3_stmt, decltype([](sqlite3_stmt* statement) { sqlite3_finalize(statement); })>;
using Connection = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;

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

int executeOn(sqlite3* connection, const char* sql) {
    return sqlite3_exec(connection, sql, nullptr, nullptr, nullptr);
}

// Every connection of the game's keeps SQLite's own temporary files, of a repair's table or a check's
// sorting, in memory, so that nothing is written outside the data folder, even for a moment.
int connect(const std::string& name, int flags, Connection& connection) {
    sqlite3* opened = nullptr;
    const int code = sqlite3_open_v2(name.c_str(), &opened, flags, nullptr);
    connection.reset(opened);
    return code != SQLITE_OK ? code : executeOn(opened, "PRAGMA temp_store = MEMORY");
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

// With "PRAGMA integrity_check(1)", or the quicker check of the one table that a save reads and writes, which
// costs the same whatever else the file holds.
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
    Statement select;
    const char* sql = hasRowid(connection) ? "SELECT key, value FROM settings ORDER BY rowid"
                                           : "SELECT key, value FROM settings";
    if (const int code = prepare(connection, sql, select)) return code;
    SettingsDatabase::Values rows;
    int code = SQLITE_OK;
    while ((code = sqlite3_step(select.get())) == SQLITE_ROW)
        rows.insert_or_assign(textAt(select, 0), textAt(select, 1));
    if (code != SQLITE_DONE) return code;
    values = std::move(rows);
    return SQLITE_OK;
}

// The rows before the first damaged part, read onward, and those after the last one, read back from the
// newest end, so that the first of a key is its newest.
SettingsDatabase::Values salvageRows(sqlite3* connection) {
    const bool hasOrder = hasRowid(connection);
    const auto readOnward = [&](const char* direction, bool overwrites) {
        const std::string sql = fmt::format("SELECT key, value FROM settings ORDER BY {} {}",
                                            hasOrder ? "rowid" : "key", direction);
        SettingsDatabase::Values found;
        Statement select;
        if (prepare(connection, sql.c_str(), select) != SQLITE_OK) return found;
        while (sqlite3_step(select.get()) == SQLITE_ROW) {
            const auto [row, isNew] = found.try_emplace(textAt(select, 0), textAt(select, 1));
            if (!isNew && overwrites) row->second = textAt(select, 1);
        }
        return found;
    };
    SettingsDatabase::Values rows = readOnward("ASC", true);
    for (auto& [key, value] : readOnward("DESC", false)) rows.insert_or_assign(key, std::move(value));
    return rows;
}

// With `INSERT` or `INSERT OR REPLACE`, inside a transaction of the caller's.
int insertRows(sqlite3* connection, const char* verb, const SettingsDatabase::Values& rows) {
    Statement insert;
    const std::string sql = fmt::format("{} INTO settings (key, value) VALUES (?, ?)", verb);
    if (const int code = prepare(connection, sql.c_str(), insert)) return code;
    for (const auto& [key, value] : rows) {
        sqlite3_bind_text64(insert.get(), 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
        sqlite3_bind_text64(insert.get(), 2, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
        if (const int code = sqlite3_step(insert.get()); code != SQLITE_DONE) return code;
        sqlite3_reset(insert.get());
    }
    return SQLITE_OK;
}

// The statements are fixed, so a plain error means that the file holds something else than our table, a
// refused row that it has rules of its own (a constraint or a trigger), and a short read that a part is gone.
bool meansDamage(int code, int detail) {
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR ||
           code == SQLITE_CONSTRAINT || detail == SQLITE_IOERR_SHORT_READ;
}

bool isBusy(int code) {
    return code == SQLITE_BUSY || code == SQLITE_LOCKED;
}

std::string uriOf(const std::string& path) {
    std::string uri = "file:";
    for (const unsigned char c : path) uri += fmt::format("%{:02x}", c);
    return uri;
}

// Where the path is a link, SQLite keeps its log beside the file that the link leads to.
std::string realPathOf(const std::string& path) {
    std::error_code error;
    std::filesystem::path real = std::filesystem::canonical(path, error);
    return error ? path : real.string();
}

// A database as it stands, to be read and changed by nobody. A rollback journal beside it holds what a save
// that was cut short overwrote, and only a write puts that back, as SQLite does at the next open: such a file
// is read from a copy of its own, a part of the game's beside the store. Where no copy can be made, the store
// of a game that holds its folder is read as SQLite reads it, rolling the journal back in place.
class Snapshot {
public:
    Snapshot(const std::string& file, const std::string& store, bool mayRollBack) {
        const std::string real = realPathOf(file);
        if (entryAt(real + "-journal").kind == FolderEntry::Kind::Missing) {
            // Opened so, a database is read without taking a lock or making any file beside it. The log that
            // a killed game has left holds its latest saves, and an immutable database would pass over it.
            const bool hasLog = entryAt(file + "-wal").kind != FolderEntry::Kind::Missing;
            code = connect(uriOf(file) + (hasLog ? "?vfs=unix-none" : "?immutable=1"),
                           SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, connection);
            return;
        }
        part_ = makePart(store, copy_);
        const int reason = part_ < 0 ? errno : copyIntoPart(part_, copy_, real);
        const bool isInPlace = reason != 0 && mayRollBack && file == store;
        if (reason != 0)
            fault = fmt::format("{}: can't be copied to be read: {}", file, std::strerror(reason));
        if (isInPlace) logFault("{}, so it is read in place", std::exchange(fault, {}));
        code = reason != 0 && !isInPlace ? SQLITE_CANTOPEN
                                         : connect(uriOf(isInPlace ? file : copy_),
                                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_URI, connection);
    }
    ~Snapshot() {
        // Closing it must leave the files as they were found: no checkpoint, and a log that is empty stays.
        if (connection) sqlite3_db_config(connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        connection.reset();
        if (part_ < 0) return;
        removePart(copy_);
        close(part_);
    }

    Connection connection{nullptr, sqlite3_close};
    // Of opening it; and why, where it could not be copied.
    int code = SQLITE_OK;
    std::string fault;

private:
    int part_ = -1;
    std::string copy_;
};

// A database of the game's shape that holds exactly these values, as the bytes of its file.
int imageOf(const SettingsDatabase::Values& values, std::string& image) {
    Connection memory(nullptr, sqlite3_close);
    int code = connect(":memory:", SQLITE_OPEN_READWRITE, memory);
    const std::string create = fmt::format("CREATE TABLE settings {}; BEGIN", kColumns);
    if (code == SQLITE_OK) code = executeOn(memory.get(), create.c_str());
    if (code == SQLITE_OK) code = insertRows(memory.get(), "INSERT", values);
    if (code == SQLITE_OK) code = executeOn(memory.get(), "COMMIT");
    if (code != SQLITE_OK) return code;
    sqlite3_int64 size = 0;
    unsigned char* bytes = sqlite3_serialize(memory.get(), "main", &size, 0);
    if (!bytes) return SQLITE_NOMEM;
    image.assign(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(size));
    sqlite3_free(bytes);
    return SQLITE_OK;
}

using Start = SettingsDatabase::Start;

// What a file is, read without writing.
struct Verdict {
    Start what = Start::Missing;
    // All of a store's, and what could still be read of a damaged one.
    SettingsDatabase::Values rows = {};
    std::string fault = {};
};

// A file whose `settings` reads as keys and values is the game's, whatever else a tool has added to it; only
// a link may lead to another program's database that happens to hold such a table. A file without one is the
// game's only while it holds nothing else. SQLite's own tables belong to any file.
Verdict inspect(const std::string& file, const std::string& store, bool mayRollBack) {
    const Snapshot snapshot(file, store, mayRollBack);
    sqlite3* connection = snapshot.connection.get();
    int code = snapshot.code;
    // The locking mode keeps the index of the log in memory.
    if (code == SQLITE_OK) code = executeOn(connection, "PRAGMA locking_mode = EXCLUSIVE");
    if (code == SQLITE_OK) code = checkIntegrity(connection, "PRAGMA integrity_check(1)");
    int others = 0;
    int settings = 0;
    if (code == SQLITE_OK) code = count(connection, kTablesOfOthers, others);
    if (code == SQLITE_OK) code = count(connection, kHasSettings, settings);
    if (code == SQLITE_OK && settings > 0) {
        Statement probe;
        code = prepare(connection, "SELECT key, value FROM settings", probe);
        if (code == SQLITE_ERROR) {
            return {.what = Start::OthersFile,
                    .fault = fmt::format(
                        "{}: its settings table is not the game's, so it is another program's", file)};
        }
    }
    std::error_code error;
    if (code == SQLITE_OK && others > 0 && (settings == 0 || std::filesystem::is_symlink(file, error))) {
        return {.what = Start::OthersFile,
                .fault = fmt::format("{}: {} tables besides the game's own, so it is another program's", file,
                                     settings == 0 ? "holds" : "is a link to a file that holds")};
    }
    SettingsDatabase::Values rows;
    if (code == SQLITE_OK && settings > 0) code = readRows(connection, rows);
    if (code == SQLITE_OK) return {.what = Start::NotHeld, .rows = std::move(rows)};

    const int detail = connection ? sqlite3_extended_errcode(connection) : code;
    const std::string fault =
        snapshot.fault.empty() ? fmt::format("{}: {}", file, sqlite3_errstr(code)) : snapshot.fault;
    if (!meansDamage(code, detail)) return {.what = Start::Unopenable, .fault = fault};
    return {.what = Start::Damaged, .rows = salvageRows(connection), .fault = fault};
}

// What stands at a path. Only a plain file, with nothing but plain files beside it, is opened; a copy that
// it needs is made beside the store, and only the store of a game that holds its folder may do without.
Verdict examine(const std::string& file, const std::string& store, bool mayRollBack = false) {
    const FolderEntry entry = entryAt(file);
    if (entry.kind == FolderEntry::Kind::Missing) return {};
    if (entry.kind == FolderEntry::Kind::Unknown)
        return {.what = Start::Unopenable,
                .fault = fmt::format("{}: can't be looked at: {}", file, std::strerror(entry.error))};
    // Anything but a plain file there or beside it would be opened by SQLite; a pipe would hold it for good.
    const std::vector<std::string> companions = companionsOf(realPathOf(file));
    const auto odd = std::ranges::find_if(companions, [](const std::string& companion) {
        const FolderEntry::Kind kind = entryAt(companion).kind;
        return kind == FolderEntry::Kind::Other || kind == FolderEntry::Kind::Unknown;
    });
    const bool isOther = entry.kind == FolderEntry::Kind::Other;
    if (isOther || odd != companions.end())
        return {.what = Start::Unopenable,
                .fault = fmt::format("{}: not a regular file", isOther ? file : *odd)};
    return inspect(file, store, mayRollBack);
}

}  // namespace

SettingsDatabase::SettingsDatabase(std::string path, InstanceLock* folderLock)
    : path_(std::move(path)), connection_(nullptr, sqlite3_close), folderLock_(folderLock) {}

SettingsDatabase::Opening SettingsDatabase::open(Values& values, double secondsToWait,
                                                 const KeepWaiting& keepWaiting) {
    letGo();
    sweepParts(path_);
    // A repair that was cut short leaves the damaged file under both names, and its log under the kept one. A
    // kept name that is the sound store itself is only another name of it.
    const auto kept = keptNameOf(path_);
    if (Verdict cut = kept ? examine(*kept, path_) : Verdict(); cut.what == Start::Damaged) {
        values = std::move(cut.rows);
        fault_ = fmt::format("{}: its repair was cut short, and {} holds the damaged file and its log", path_,
                             *kept);
        return {.start = Start::Damaged};
    }
    const bool isFolderHeld =
        folderLock_ && folderLock_->hold() && folderLock_->state() == InstanceLock::State::Held;
    Verdict found = examine(path_, path_, isFolderHeld);
    fault_ = found.fault;
    Opening opening;
    // A store that yields nothing is filled from the newest kept file that does.
    Values rescued;
    if (found.rows.empty() && found.what != Start::Unopenable)
        opening.isRescued = rescue(rescued, found.what, opening.hasUnreadKeptFiles);
    // The player's own store is taken, never replaced: a tool's tables in it stay.
    opening.start = found.what == Start::NotHeld ? take(found.rows, secondsToWait, keepWaiting) : found.what;
    opening.isRescued = opening.isRescued && opening.start != Start::HeldElsewhere &&
                        opening.start != Start::HeldByGame && opening.start != Start::Abandoned;
    values = std::move(opening.isRescued ? rescued : found.rows);
    return opening;
}

SettingsDatabase::Outcome SettingsDatabase::read(Values& values) {
    Verdict found = examine(path_, path_);
    fault_ = found.fault;
    values = found.what == Start::NotHeld ? std::move(found.rows) : Values();
    if (found.what == Start::Damaged) return Outcome::Damaged;
    return found.what == Start::Missing || found.what == Start::NotHeld ? Outcome::Done : Outcome::Failed;
}

// Such a store may be what a kill or a full disk left of a repair, what an older game left, or damaged past
// reading; each kept file may itself be damaged past reading, or not the game's. The newest that gives
// anything is the player's latest progress.
bool SettingsDatabase::rescue(Values& values, Start found, bool& hasUnreadKeptFiles) {
    std::vector<std::string> kept = filesKeptAside(path_, kDamagedEnding);
    std::erase_if(
        kept, [store = identityOf(path_)](const auto& name) { return store && identityOf(name) == store; });
    const char* state = found == Start::Missing      ? "missing"
                        : found == Start::NotHeld    ? "empty"
                        : found == Start::OthersFile ? "another program's file"
                                                     : "unreadable";
    for (const std::string& name : kept) {
        Verdict verdict = examine(name, path_);
        if (verdict.rows.empty()) continue;
        values = std::move(verdict.rows);
        fault_ = fmt::format("{}: {}, beside {}; the {} settings that could be read of it are written anew",
                             path_, state, name, values.size());
        return true;
    }
    if (kept.empty()) return false;
    // A damaged store's own notice says that nothing could be read.
    hasUnreadKeptFiles = found != Start::Damaged;
    logFault("{}: {}, and nothing could be read of the files kept aside beside it ({})", path_, state,
             fmt::join(kept, ", "));
    return false;
}

// Nothing waits for a lock at a save, but the start does: a game that is closing, or a program that reads the
// file for a moment, lets go soon.
SettingsDatabase::Start SettingsDatabase::take(Values& values, double secondsToWait,
                                               const KeepWaiting& keepWaiting) {
    constexpr auto kTakingInterval = std::chrono::milliseconds(50);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(secondsToWait);
    int code = connectAndTake();
    while (isBusy(code) && std::chrono::steady_clock::now() < deadline) {
        letGo();
        if (keepWaiting && !keepWaiting()) {
            values.clear();
            fault_ = fmt::format("{}: the game was closed while another program held it", path_);
            return Start::Abandoned;
        }
        std::this_thread::sleep_for(kTakingInterval);
        code = connectAndTake();
    }
    if (code == SQLITE_OK) code = readRows(connection_.get(), values);
    // What stands at the path later must be this file.
    file_ = identityOf(path_);
    if (code == SQLITE_OK) {
        log_ = identityOf(path_ + "-wal");
        return Start::Held;
    }
    if (conclude(code) != Outcome::Busy) return Start::NotHeld;
    // Another program may be writing it.
    values.clear();
    const bool isGame = isHeldByAnotherGame(path_);
    fault_ = fmt::format("{}: {} held it for {} s", path_,
                         isGame ? "another copy of the game" : "another program", secondsToWait);
    return isGame ? Start::HeldByGame : Start::HeldElsewhere;
}

// However the store comes to be held, at the start or at a later save, it is held in the same way and its
// table has the game's shape before anything is read or written.
int SettingsDatabase::connectAndTake() {
    if (const int code = connect(path_, SQLITE_OPEN_READWRITE, connection_)) return code;
    // The locking mode comes before the log is first used: then the file stays locked until the game ends,
    // and the log's index is kept in this process's memory instead of a file beside it. Taking the lock
    // writes nothing, but for a save that was cut short, which is put back.
    if (const int taking =
            executeOn(connection_.get(), "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; COMMIT"))
        return taking;
    // A file that can't be written keeps the mode it has.
    if (text(connection_.get(), "PRAGMA journal_mode = WAL") != "wal") return SQLITE_READONLY;
    const std::string setUp =
        fmt::format("PRAGMA synchronous = FULL; CREATE TABLE IF NOT EXISTS settings {}", kColumns);
    if (const int settingUp = executeOn(connection_.get(), setUp.c_str())) return settingUp;
    return makeOwnShape();
}

// A table made elsewhere may drop, refuse or alter saves, or let a key stand twice so that every save adds a
// row. It is made anew with the newest row of each key.
int SettingsDatabase::makeOwnShape() {
    Statement schema;
    if (prepare(connection_.get(), kSchemaOfTable, schema) != SQLITE_OK) return SQLITE_OK;
    // As the schema records the game's table, and the one that earlier repairs renamed into place.
    const std::string own = fmt::format("CREATE TABLE settings {}", kColumns);
    const std::string renamed = fmt::format("CREATE TABLE \"settings\" {}", kColumns);
    std::set<std::string> faults;
    while (sqlite3_step(schema.get()) == SQLITE_ROW) {
        const std::string type = textAt(schema, 0);
        const std::string sql = textAt(schema, 1);
        if (type == "table" && (sql == own || sql == renamed)) continue;
        if (type == "view") faults.emplace("is a view");
        if (type == "trigger") faults.emplace("has triggers");
        if (type == "index") faults.emplace("has indexes of its own");
        if (type != "table") continue;
        int unique = 0;
        faults.emplace(count(connection_.get(), kUniqueKeyIndexes, unique) == SQLITE_OK && unique == 0
                           ? "lets a key stand twice"
                           : "has other columns or rules");
    }
    schema.reset();
    if (faults.empty()) return SQLITE_OK;
    if (const int code = executeOn(connection_.get(), "BEGIN IMMEDIATE")) return code;
    const std::string repair = fmt::format(
        "CREATE TEMP TABLE settings_newest {0};"
        "INSERT OR REPLACE INTO settings_newest SELECT coalesce(key, ''), coalesce(value, '') FROM settings {1};"
        "DROP {2} settings; CREATE TABLE settings {0};"
        "INSERT INTO settings SELECT key, value FROM settings_newest; DROP TABLE settings_newest",
        kColumns, hasRowid(connection_.get()) ? "ORDER BY rowid" : "",
        faults.contains("is a view") ? "VIEW" : "TABLE");
    const int code = executeOn(connection_.get(), repair.c_str());
    if (code != SQLITE_OK) return code;
    logFault("{}: the settings table {}, so it is made anew with the newest value of each key", path_,
             fmt::join(faults, ", "));
    return executeOn(connection_.get(), "COMMIT");
}

SettingsDatabase::Outcome SettingsDatabase::write(const Values& values, const std::set<std::string>& keys) {
    if (!holdsFolder()) return Outcome::Busy;
    if (!file_) return writeAll(values);
    if (!isStillAtPath()) return leaveReplacedFile();
    int code = connection_ ? SQLITE_OK : connectAndTake();
    // What SQLite holds in memory is read anew from the disk and checked, or damage done behind its back
    // would go unseen, and every later save would be lost with the file.
    if (code == SQLITE_OK) code = sqlite3_db_release_memory(connection_.get());
    if (code == SQLITE_OK) code = executeOn(connection_.get(), "BEGIN IMMEDIATE");
    if (code == SQLITE_OK) code = checkIntegrity(connection_.get(), "PRAGMA quick_check(settings)");
    Values changed;
    for (const std::string& key : keys) changed.emplace(key, values.at(key));
    if (code == SQLITE_OK) code = insertRows(connection_.get(), "INSERT OR REPLACE", changed);
    if (code == SQLITE_OK) code = executeOn(connection_.get(), "COMMIT");
    if (code == SQLITE_OK) log_ = identityOf(path_ + "-wal");
    return conclude(code);
}

// The new file is whole and on the disk before anything at the path is touched. A kill at any moment leaves
// either the file that stood there, kept aside or not, or the new one.
SettingsDatabase::Outcome SettingsDatabase::writeAll(const Values& values) {
    letGo();
    std::string image;
    if (const int code = imageOf(values, image)) return conclude(code);
    if (!folderLock_) createFolders(std::filesystem::path(path_).parent_path());
    if (!holdsFolder()) return Outcome::Busy;
    {
        // Closed before the file is taken: closing any of its descriptors lets go of the process's locks.
        PendingFile file(path_);
        if (!file.append(image) || !file.sync() || !clearPath() || !file.publish()) {
            if (!file.fault().empty()) fault_ = file.fault();
            return Outcome::Failed;
        }
    }
    file_ = identityOf(path_);
    // Taken at once, so that no other program comes in between; where that fails, the next save tries again.
    if (connectAndTake() != SQLITE_OK) letGo();
    log_ = connection_ ? identityOf(path_ + "-wal") : std::nullopt;
    return Outcome::Done;
}

// Whatever stands at the path and is not the game's own file is kept aside as it was found, and so is the
// game's own, which is only ever replaced when it is damaged; then the files beside it go: a log of the
// game's that outlived its file, or another file's, would be read as a part of the one put there next.
bool SettingsDatabase::clearPath() {
    const std::string log = path_ + "-wal";
    const FolderEntry there = entryAt(path_);
    const bool isOwnFile = file_ && there.identity == file_;
    keptAside_.clear();
    if (!isOwnFile && log_ && identityOf(log) == log_ && !removePath(log)) {
        fault_ = fmt::format("{}: the game's own log can't be removed", log);
        return false;
    }
    if (there.kind != FolderEntry::Kind::Missing) {
        const bool isDamaged = isOwnFile || examine(path_, path_).what == Start::Damaged;
        const auto aside =
            moveAside(path_, isDamaged ? kDamagedEnding : kForeignEnding, isOwnFile ? std::nullopt : log_);
        if (!aside) {
            fault_ = fmt::format("{}: can't be kept aside", path_);
            return false;
        }
        keptAside_ = *aside;
        logFault("{}: what stood there is kept as it was as {}", path_, *aside);
    }
    if (removeCompanions(path_)) return true;
    fault_ = fmt::format("{}: the files beside it can't be removed", path_);
    return false;
}

// Before every save: the game's guard of the folder, as it stands now, must still be the game's.
bool SettingsDatabase::holdsFolder() {
    if (!folderLock_ || folderLock_->hold()) return true;
    fault_ = fmt::format("{}: another copy of the game or another program holds its folder", path_);
    return false;
}

// Also after a failure has let the file go: the file that was read or written last must still be there.
bool SettingsDatabase::isStillAtPath() const {
    return !file_ || (!hasMoved(path_, *file_) && !(log_ && hasMoved(path_ + "-wal", *log_)));
}

// A log of the game's left beside the path would be read as a part of the file that now stands there, so it
// goes at once; what else stands beside that file is its own, and is kept with it.
SettingsDatabase::Outcome SettingsDatabase::leaveReplacedFile() {
    fault_ = fmt::format("{}: the file was replaced or removed while the game ran", path_);
    letGo();
    if (log_ && identityOf(path_ + "-wal") == log_ && removePath(path_ + "-wal")) log_.reset();
    // What stands there now is for the next write to judge.
    file_.reset();
    return Outcome::Replaced;
}

std::optional<std::string> SettingsDatabase::keepUnsaved(const Values& values) {
    constexpr int kNamesToTry = 100;
    std::string image;
    const int code = imageOf(values, image);
    PendingFile file(path_);
    const bool isWritten = code == SQLITE_OK && file.append(image) && file.sync();
    // Another program may take the name in between: the file then takes the next.
    for (int tries = 0; isWritten && file.fault().empty() && tries < kNamesToTry; ++tries) {
        std::string name = newKeptName(path_, kUnsavedEnding);
        if (file.publishAs(name)) return name;
    }
    fault_ = code                   ? fmt::format("{}: {}", path_, sqlite3_errstr(code))
             : file.fault().empty() ? fmt::format("{}: no name is free beside it", path_)
                                    : file.fault();
    return std::nullopt;
}

SettingsDatabase::Outcome SettingsDatabase::conclude(int code) {
    if (code == SQLITE_OK) return Outcome::Done;
    const int detail = connection_ ? sqlite3_extended_errcode(connection_.get()) : code;
    fault_ = fmt::format("{}: {}{}", path_, sqlite3_errstr(code),
                         isBusy(code) ? ", since another program is using it" : "");
    letGo();
    if (isBusy(code)) return Outcome::Busy;
    return meansDamage(code, detail) ? Outcome::Damaged : Outcome::Failed;
}

// Closing rolls back, and the next write starts afresh. It must leave the files as they were found.
void SettingsDatabase::letGo() {
    if (connection_) sqlite3_db_config(connection_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    connection_.reset();
}

}  // namespace vaultlark
