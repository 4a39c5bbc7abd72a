// A thin wrapper over one SQLite database. While none is open, every statement fails with SQLITE_MISUSE.
// Main thread only.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace vaultlark {

class JsonValue;

class DBUtil {
public:
    DBUtil() = delete;

    // By column name, the values of all rows. SQL's NULL is the empty text.
    using Columns = std::map<std::string, std::vector<std::string>>;

    // SQLite's code for the last opening, table test or change.
    static inline int result = 0;
    // Why the last failing statement failed.
    static inline std::string errMsg;

    // Finds the file through the search paths. A file that doesn't exist yet is made, and a relative name
    // then lies in the writable folder.
    static void initDB(const std::string& fileName);
    static void closeDB();

    static bool tableIsExist(const std::string& table);
    // Run the statement only when the table is missing, and only when it is there.
    static void createTable(const std::string& sql, const std::string& table);
    static void deleteTable(const std::string& sql, const std::string& table);

    static void insertData(const std::string& sql);
    static void deleteData(const std::string& sql);
    static void updateData(const std::string& sql);

    // The number of columns, not of rows; 0 when there is no row.
    static int getDataCount(const std::string& sql);
    // Appends to the map, and returns SQLite's code.
    static int getDataInfo(const std::string& sql, Columns* columns);
    // An array of row objects whose values are all strings; no node when the query fails. A statement that
    // can't even be prepared also closes the database.
    static JsonValue* getJSONDaraInfo(const std::string& sql);
};

}  // namespace vaultlark
