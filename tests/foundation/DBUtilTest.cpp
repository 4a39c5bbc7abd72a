/*
 * Drives the database helper against a real SQLite file. The helper keeps its connection and last
 * result code in static state, so `SetUp` opens a database with two rows and `TearDown` closes it
 * again. Changes report through `result` and queries through what they return, and the tests read
 * the log for the faults. SQLite's memory count must be the same before and after a test.
 */
#include "foundation/DBUtil.h"

#include <gmock/gmock.h>
#include <sqlite3.h>

#include <filesystem>

#include "foundation/JsonValue.h"
#include "support/OnStage.h"

namespace vaultlark {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class DBUtilTest : public OnStage {
protected:
    void SetUp() override {
        // Measured before the database is opened, because an open connection holds memory of its
        // own.
        bytesBefore = sqlite3_memory_used();
        DBUtil::initDB("test.db");
        DBUtil::createTable("CREATE TABLE items (id INTEGER PRIMARY KEY, name TEXT)", "items");
        // The NULL name shows how queries give a missing value, which is as an empty text.
        DBUtil::insertData("INSERT INTO items VALUES (7, 'key'), (8, NULL)");
        ASSERT_EQ(DBUtil::result, SQLITE_OK);
    }

    void TearDown() override {
        DBUtil::closeDB();
        EXPECT_EQ(sqlite3_memory_used(), bytesBefore) << "a statement or an error text was not freed";
    }

    sqlite3_int64 bytesBefore = 0;
};

TEST_F(DBUtilTest, ChangesReachTheFile) {
    DBUtil::updateData("UPDATE items SET name = 'map' WHERE id = 8");
    DBUtil::deleteData("DELETE FROM items WHERE id = 7");
    // Opens the file anew by its full path, so the rows below come from the disk and not from the
    // earlier connection.
    DBUtil::initDB(folder.path("writable/test.db"));
    EXPECT_EQ(DBUtil::getJSONDaraInfo("SELECT * FROM items")->str(), R"([{"id":"8","name":"map"}])");
}

TEST_F(DBUtilTest, TablesAreOnlyMadeWhenMissingAndDroppedWhenThere) {
    // This text is not valid SQL, so a result of `SQLITE_OK` proves that it was not run.
    DBUtil::createTable("nonsense", "items");
    DBUtil::deleteTable("nonsense", "missing");
    EXPECT_EQ(DBUtil::result, SQLITE_OK);
    // The name has to be treated as plain text. Pasted between quotes, it would make the condition
    // true for whatever table there is.
    EXPECT_FALSE(DBUtil::tableIsExist("x' OR '1'='1"));

    DBUtil::createTable(R"(CREATE TABLE "it's" (a))", "it's");
    EXPECT_TRUE(DBUtil::tableIsExist("it's"));
    DBUtil::deleteTable(R"(DROP TABLE "it's")", "it's");
    EXPECT_FALSE(DBUtil::tableIsExist("it's"));
    EXPECT_THAT(log.faults(), testing::IsEmpty());
}

TEST_F(DBUtilTest, QueriesGiveColumnCountsColumnsAndRows) {
    // Counts the columns of a row and not the rows: this query has one column, whose value is 2.
    // Without a row the count is 0, even though the table has two columns.
    EXPECT_EQ(DBUtil::getDataCount("SELECT count(*) FROM items"), 1);
    EXPECT_EQ(DBUtil::getDataCount("SELECT * FROM items WHERE 0"), 0);

    DBUtil::Columns columns;
    EXPECT_EQ(DBUtil::getDataInfo("SELECT * FROM items", &columns), SQLITE_OK);
    EXPECT_EQ(columns, (DBUtil::Columns{{"id", {"7", "8"}}, {"name", {"key", ""}}}));

    // Two columns are called id. The later one replaces the earlier and takes its place at the
    // end, so name comes first.
    EXPECT_EQ(DBUtil::getJSONDaraInfo("SELECT 0 AS id, name, id FROM items")->str(),
              R"([{"name":"key","id":"7"},{"name":"","id":"8"}])");
    EXPECT_EQ(DBUtil::getJSONDaraInfo("SELECT * FROM items WHERE 0")->str(), "[]");
}

TEST_F(DBUtilTest, AFailedChangeIsLoggedWithItsCodeAndReason) {
    DBUtil::insertData("INSERT INTO items VALUES (7, 'twin')");
    EXPECT_EQ(DBUtil::result, SQLITE_CONSTRAINT);
    EXPECT_THAT(log.faults(), ElementsAre(HasSubstr(":19 reason:UNIQUE constraint failed")));
}

TEST_F(DBUtilTest, AQueryThatFailsHalfWayGivesNoNode) {
    // The row with id 7 gives -9223372036854775807, which has an absolute value. With id 8 the
    // number is the smallest of 64 bits, so `abs` overflows after one good row. The rows read so
    // far are dropped, but the database stays open.
    EXPECT_EQ(DBUtil::getJSONDaraInfo("SELECT abs(-9223372036854775800 - id) FROM items"), nullptr);
    EXPECT_THAT(log.faults(), ElementsAre(HasSubstr("overflow")));
    EXPECT_TRUE(DBUtil::tableIsExist("items"));
}

TEST_F(DBUtilTest, ASyntaxErrorClosesTheDatabaseAndEverythingThenRefuses) {
    // The reason for a failed prepare goes to the error stream, so the capture must begin before
    // the query.
    testing::internal::CaptureStderr();
    EXPECT_EQ(DBUtil::getJSONDaraInfo("SELEKT"), nullptr);
    // This query is sound, and fails because the one before it closed the database.
    EXPECT_EQ(DBUtil::getJSONDaraInfo("SELECT 1"), nullptr);
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                HasSubstr(R"(Failed to prepare statement: near "SELEKT")"));

    EXPECT_FALSE(DBUtil::tableIsExist("items"));
    EXPECT_EQ(DBUtil::getDataCount("SELECT 1"), 0);
    DBUtil::deleteData("DELETE FROM items");
    EXPECT_EQ(DBUtil::result, SQLITE_MISUSE);
}

TEST_F(DBUtilTest, AFileThatCannotBeOpenedLeavesNoDatabase) {
    DBUtil::initDB("no/such/folder.db");
    EXPECT_EQ(DBUtil::result, SQLITE_CANTOPEN);
    EXPECT_EQ(log.faults().size(), 1U);
    // The database opened in `SetUp` is given up as well, so its table is no longer found.
    EXPECT_FALSE(DBUtil::tableIsExist("items"));
}

// A database that the game makes in its writable folder is its own: a link in its place, to a file of the
// user's, is refused, and what it leads to stays as it was.
TEST_F(DBUtilTest, ALinkInThePlaceOfANewDatabaseIsRefused) {
    namespace fs = std::filesystem;
    const UsersFile users("");
    fs::create_symlink(users.path, folder.path("writable/notes.db"));
    log.clear();
    DBUtil::initDB("notes.db");
    // SQLite writes nothing to a new file until the first change, so a table is made to show that
    // none of it reaches the linked file.
    DBUtil::createTable("CREATE TABLE items (id INTEGER PRIMARY KEY)", "items");
    EXPECT_EQ(DBUtil::result, SQLITE_MISUSE);
    EXPECT_THAT(log.faults(), testing::Contains(HasSubstr("can't open the database")));
    EXPECT_EQ(fs::file_size(users.path), 0U);
    EXPECT_EQ(users.mode(), users.modeAsMade);
}

}  // namespace
}  // namespace vaultlark
