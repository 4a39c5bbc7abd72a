/*
 * Counts how often each event reached each state, and appends the full counts to writable/log.log
 * after a change. The file is therefore a row of JSON objects, not one document. Dropping the
 * counts in memory with setLogJson(nullptr) makes the next use read the file again.
 */
#include "foundation/TLogLog.h"

#include <filesystem>

#include "support/OnStage.h"

namespace vaultlark {
namespace {

using TLogLogTest = OnStage;

TEST_F(TLogLogTest, StartsEmptyAndAppendsEveryState) {
    folder.write("writable/log.log", R"({"old":{"1":1}})");
    TLogLog events;
    // State 0 and an empty name are not counted and add nothing to the file.
    events.log("open", 0);
    events.log("", 1);
    events.log("open", 3);
    stage.step();
    events.log("shut", -1);
    events.log("open", 5);
    events.log("open", 3);
    events.clear();
    // The old contents are gone. Raising the count of state 3 moves it behind state 5.
    EXPECT_EQ(folder.read("writable/log.log"), R"({"open":{"3":1}})"
                                               R"({"open":{"3":1},"shut":{"-1":1}})"
                                               R"({"open":{"3":1,"5":1},"shut":{"-1":1}})"
                                               R"({"open":{"5":1,"3":2},"shut":{"-1":1}})"
                                               "{}");
}

TEST_F(TLogLogTest, ReloadsOnlyAFileThatHoldsOneState) {
    TLogLog events;
    events.log("open", 3);
    events.setLogJson(nullptr);
    events.log("open", 3);
    EXPECT_EQ(events.log()->str(), R"({"open":{"3":2}})");
    // Two objects now stand in the file, which no longer parses as one, so counting starts from
    // nothing.
    events.setLogJson(nullptr);
    EXPECT_EQ(events.log()->str(), "{}");
}

// A link in the log's place is replaced by a file of the game's, and what it led to stays as it was.
TEST_F(TLogLogTest, ALinkInTheLogsPlaceLeadsNowhere) {
    namespace fs = std::filesystem;
    const UsersFile users("the user's own notes");
    fs::create_symlink(users.path, folder.path("writable/log.log"));
    TLogLog events;
    events.log("open", 3);
    EXPECT_EQ(users.contents(), "the user's own notes");
    EXPECT_EQ(users.mode(), users.modeAsMade);
    EXPECT_FALSE(fs::is_symlink(folder.path("writable/log.log")));
    EXPECT_EQ(folder.read("writable/log.log"), R"({"open":{"3":1}})");
}

TEST_F(TLogLogTest, CountsInMemoryWhenTheFileCannotBeWritten) {
    // Writing into log.log as a folder creates that folder, so no file can be opened at its name.
    folder.write("writable/log.log/a folder is in the way", "");
    TLogLog events;
    events.log("open", 3);
    EXPECT_EQ(events.getLogJson()->str(), R"({"open":{"3":1}})");
    EXPECT_EQ(log.faults().size(), 1U);
}

}  // namespace
}  // namespace vaultlark
