/*
 * Runs SQL over one file-wide connection and turns rows into maps or JSON nodes. Statements go
 * either through execute(), with a callback for the rows, or through prepare(), which the table
 * test and the JSON query step through themselves. Both report SQLITE_MISUSE when no database is
 * open and pass their code to remember(), which keeps the message for the log and the callers.
 */
#include "foundation/DBUtil.h"

#include <sqlite3.h>

#include <cstdio>
#include <memory>

#include "foundation/JsonValue.h"
#include "stage/services/Files.h"
#include "stage/services/Log.h"

namespace vaultlark {
namespace {

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;
using RowCallback = int (*)(void* context, int columnCount, char** values, char** names);

constexpr const char* kOpenFailed = "can't open the database";
constexpr const char* kTableFailed = "can't change a table";
constexpr const char* kRowsFailed = "can't change rows";
constexpr const char* kQueryFailed = "can't finish a query";
constexpr const char* kCountTables = "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ?";

// Null whenever no database is open.
sqlite3* pDB = nullptr;

// Has to follow the failing call directly, because sqlite3_errmsg() describes the connection's
// most recent call. A success leaves the older message in place.
int remember(int code) {
    if (code != SQLITE_OK) DBUtil::errMsg = pDB ? sqlite3_errmsg(pDB) : "no database is open";
    return code;
}

void logIfFailed(const char* words, int code) {
    if (code != SQLITE_OK) logFault("{}, code:{} reason:{}", words, code, DBUtil::errMsg);
}

int execute(const std::string& sql, RowCallback onRow = nullptr, void* context = nullptr) {
    return remember(pDB ? sqlite3_exec(pDB, sql.c_str(), onRow, context, nullptr) : SQLITE_MISUSE);
}

void change(const std::string& sql, const char* failureWords) {
    DBUtil::result = execute(sql);
    logIfFailed(failureWords, DBUtil::result);
}

int prepare(const char* sql, Statement& stmt) {
    sqlite3_stmt* prepared = nullptr;
    const int code = pDB ? sqlite3_prepare_v2(pDB, sql, -1, &prepared, nullptr) : SQLITE_MISUSE;
    // SQLite sets the pointer to null on failure, so the statement is then empty and nothing is
    // finalized.
    stmt.reset(prepared);
    return remember(code);
}

std::string_view columnText(sqlite3_stmt* stmt, int column) {
    // The text is fetched before its length, since fetching may convert the value and the length
    // must be that of the converted text. The view holds only until the statement is stepped or
    // finalized.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    return text ? std::string_view(text, sqlite3_column_bytes(stmt, column)) : std::string_view();
}

bool isExisted(std::string_view count) {
    // The count arrives as decimal text: "0" means no table, while "1" or "10" means there is one.
    return !count.starts_with('0');
}

int loadRecordCount(void* count, int columnCount, char** /*values*/, char** /*names*/) {
    *static_cast<int*>(count) = columnCount;
    return 0;
}

// Columns of the same name share one list, so a row with two of them adds two values to it.
int loadRecord(void* columns, int columnCount, char** values, char** names) {
    for (int i = 0; i < columnCount; ++i) {
        (*static_cast<DBUtil::Columns*>(columns))[names[i]].emplace_back(values[i] ? values[i] : "");
    }
    return 0;
}

JsonValue* rowObject(sqlite3_stmt* stmt) {
    JsonValue* row = JsonValue::node(JsonValue::Type::Object);
    for (int i = 0; i < sqlite3_column_count(stmt); ++i) {
        // When two columns share a name, the later one replaces the earlier, since an object keeps
        // one member per name.
        row->set(sqlite3_column_name(stmt, i), JsonValue::node(true, columnText(stmt, i)));
    }
    return row;
}

}  // namespace

void DBUtil::initDB(const std::string& fileName) {
    closeDB();
    const std::string newFile = fileName.starts_with('/') ? fileName : files().writablePath() + fileName;
    const auto found = files().locate(fileName);
    // One that the game makes is its own, so a link in its place is refused rather than followed.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | (found ? 0 : SQLITE_OPEN_NOFOLLOW);
    // The message is read while the failed handle still exists; closing comes only after that.
    result = remember(sqlite3_open_v2(found.value_or(newFile).c_str(), &pDB, flags, nullptr));
    logIfFailed(kOpenFailed, result);
    // SQLite hands out a handle even when it fails.
    if (result != SQLITE_OK) closeDB();
}

void DBUtil::closeDB() {
    // The global is cleared along with the closing, so later calls find no database. Closing null
    // does nothing.
    sqlite3_close_v2(std::exchange(pDB, nullptr));
}

bool DBUtil::tableIsExist(const std::string& table) {
    Statement stmt(nullptr, sqlite3_finalize);
    result = prepare(kCountTables, stmt);
    if (result != SQLITE_OK) return false;
    // The name is bound rather than pasted into the SQL, so quotes in it do no harm. SQLITE_STATIC
    // makes no copy, which works because the name outlives the statement.
    sqlite3_bind_text64(stmt.get(), 1, table.data(), table.size(), SQLITE_STATIC, SQLITE_UTF8);
    const int code = sqlite3_step(stmt.get());
    // A row is the success case here, so its code is stored as SQLITE_OK.
    result = remember(code == SQLITE_ROW ? SQLITE_OK : code);
    return code == SQLITE_ROW && isExisted(columnText(stmt.get(), 0));
}

void DBUtil::createTable(const std::string& sql, const std::string& table) {
    // A failed test counts as a missing table: with no database open, the statement is still tried
    // and its failure logged.
    if (!tableIsExist(table)) change(sql, kTableFailed);
}

void DBUtil::deleteTable(const std::string& sql, const std::string& table) {
    if (tableIsExist(table)) change(sql, kTableFailed);
}

void DBUtil::insertData(const std::string& sql) {
    change(sql, kRowsFailed);
}
void DBUtil::deleteData(const std::string& sql) {
    change(sql, kRowsFailed);
}
void DBUtil::updateData(const std::string& sql) {
    change(sql, kRowsFailed);
}

int DBUtil::getDataCount(const std::string& sql) {
    int count = 0;
    execute(sql, loadRecordCount, &count);
    return count;
}

int DBUtil::getDataInfo(const std::string& sql, Columns* columns) {
    // Without a map the rows are dropped and only the code matters. Unlike a change, this neither
    // sets the result field nor logs.
    return execute(sql, columns ? loadRecord : nullptr, columns);
}

JsonValue* DBUtil::getJSONDaraInfo(const std::string& sql) {
    Statement stmt(nullptr, sqlite3_finalize);
    // Only the first statement of the text is compiled and run, whereas execute() runs all of
    // them.
    if (prepare(sql.c_str(), stmt) != SQLITE_OK) {
        std::fprintf(stderr, "Failed to prepare statement: %s\n", errMsg.c_str());
        closeDB();
        return nullptr;
    }
    JsonValue* rows = JsonValue::node(JsonValue::Type::Array);
    // A text of only blanks and comments prepares to no statement.
    if (!stmt) return rows;
    int code = SQLITE_OK;
    while ((code = sqlite3_step(stmt.get())) == SQLITE_ROW) rows->push(rowObject(stmt.get()));
    if (code == SQLITE_DONE) return rows;
    // A failure midway discards the rows read so far, so a caller never gets a partial array.
    logIfFailed(kQueryFailed, remember(code));
    return nullptr;
}

}  // namespace vaultlark
