#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include "StoreFixture.h"
#include "SystemCalls.h"

namespace vaultlark {
namespace {

using namespace std::chrono_literals;
using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class SettingsStoreTest : public StoreFixture {};

// What the player reads once a file that was damaged in play has been written anew.
constexpr const char* kSavedAgainInItsPlace =
    "damaged while the game was running. It has been kept under another name, and all of your progress has been "
    "saved again in its place";
// And once a file found in the store's place in play has been kept aside, or the file was found gone.
constexpr const char* kKeptWhatStoodThere =
    "The save file was replaced or removed while the game was running. The file found in its place has been kept "
    "as it was under another name, and all of your progress has been saved again.";
constexpr const char* kSavedAgain =
    "The save file was replaced or removed while the game was running. All of your progress has been saved "
    "again.";

TEST_F(SettingsStoreTest, UnflushedValuesOfEveryKindSurviveANormalExit) {
    const std::string odd("'); DROP TABLE settings; \0 灯\xff", 31);
    store().setBool("sound", false);
    store().setInt("state", -5);
    store().setFloat("offset", -1234.5678F);
    store().setString(odd, odd);
    store().setString("empty", "");
    restart();

    EXPECT_FALSE(store().getBool("sound", true));
    EXPECT_EQ(store().getInt("state"), -5);
    EXPECT_EQ(store().getFloat("offset"), -1234.5678F);
    EXPECT_EQ(store().getString(odd), odd);
    EXPECT_EQ(store().getString("empty", "fallback"), "");
    EXPECT_TRUE(store().getBool("absent", true));
    EXPECT_EQ(store().getInt(odd, 3), 3);
    EXPECT_EQ(query("PRAGMA journal_mode"), "wal");
    EXPECT_THAT(log.faults(), IsEmpty());
}

TEST_F(SettingsStoreTest, AKillLeavesTheStateOfAFrameBoundary) {
    context.reset();
    awaitKill(startCopy([] {
        store().setInt("bag", 1);
        store().flush();
        saveFrame("door", 1);
        store().setInt("bag", 2);
        store().flush();
    }));
    restart();
    EXPECT_EQ(store().getInt("bag"), 1);
    EXPECT_EQ(store().getInt("door"), 1);
}

// The disk fills up after the first page of the frame's log.
TEST_F(SettingsStoreTest, AFrameIsWrittenWholeOrNotAtAll) {
    constexpr rlim_t kFramePartBytes = 6000;
    saveFrame("a", 1);
    {
        const FullDisk full(std::filesystem::file_size(path() + "-wal") + kFramePartBytes);
        store().setInt("a", 2);
        store().setString("z", std::string(20'000, 'z'));
        saveFrame("b", 2);
    }
    EXPECT_THAT(messages, ElementsAre(HasSubstr("could not be saved")));
    EXPECT_EQ((std::vector{onDisk("a"), onDisk("b"), onDisk("z")}), (std::vector{1, -1, -1}));
    store().flush();
    step();
    EXPECT_EQ((std::vector{onDisk("a"), onDisk("b")}), (std::vector{2, 2}));
}

TEST_F(SettingsStoreTest, OnlyChangedKeysAreWrittenAndOnlyAfterAFlush) {
    const auto logSize = [this] { return std::filesystem::file_size(path() + "-wal"); };
    saveFrame("a", 1);
    const auto savedSize = logSize();
    saveFrame("a", 1);
    EXPECT_EQ(logSize(), savedSize);
    store().setInt("b", 2);
    step();
    EXPECT_EQ(onDisk("b"), -1);
    store().flush();
    step();
    EXPECT_EQ(onDisk("b"), 2);
    EXPECT_GT(logSize(), savedSize);
}

// Held by one game only, the store keeps the index of its log in its own memory: no other program can
// write between its saves, or cut a shared index under it.
TEST_F(SettingsStoreTest, TheRunningGameHoldsItsStoreAlone) {
    saveFrame("a", 1);
    EXPECT_TRUE(isLockedFromOutside(path()));
    EXPECT_FALSE(writable.has("settings.db-shm"));
    sqlite3* other = connectTo(path());
    EXPECT_EQ(
        sqlite3_exec(other, "INSERT OR REPLACE INTO settings VALUES ('a', '9')", nullptr, nullptr, nullptr),
        SQLITE_BUSY);
    sqlite3_close(other);
    saveFrame("b", 2);
    EXPECT_FALSE(writable.has("settings.db-shm"));
    restart();
    EXPECT_EQ((std::vector{store().getInt("a"), store().getInt("b")}), (std::vector{1, 2}));
    EXPECT_THAT(log.faults(), IsEmpty());
}

TEST_F(SettingsStoreTest, EachDamagedStoreIsKeptAsideAndThePlayerIsTold) {
    store().setString("long", std::string(50'000, 'x'));
    context.reset();
    const std::string sound = writable.read("settings.db");
    const std::pair<const char*, std::string> damages[] = {
        {"settings.db.damaged", "this is no database, but it is long enough to be taken for one"},
        {"settings.db.damaged-2", sound.substr(0, sound.size() / 2)},
        {"settings.db.damaged-3", sound.substr(0, 4096) + std::string(sound.size() - 4096, '\x55')}};
    options.language = Language::Japanese;

    for (const auto& [aside, contents] : damages) {
        context.reset();
        messages.clear();
        log.clear();
        writable.write("settings.db", contents);
        restart();
        EXPECT_TRUE(writable.read(aside) == contents) << aside;
        saveFrame("state", 4);
        restart();
        EXPECT_EQ(store().getInt("state"), 4);
        EXPECT_THAT(messages, ElementsAre(HasSubstr("壊れて")));
        // What is no database at all gives nothing to keep.
        if (aside == std::string("settings.db.damaged")) {
            EXPECT_THAT(messages, ElementsAre(HasSubstr("内容を読み込めませんでした")));
        }
        EXPECT_THAT(log.faults(),
                    AllOf(Each(HasSubstr("settings.db")),
                          Contains(HasSubstr(fmt::format("kept as it was as {}", writable.path(aside))))));
    }
}

// Another program that ignores the lock writes a database of another shape over the file and its log.
TEST_F(SettingsStoreTest, AStoreThatBreaksInPlayIsWrittenAnewInFull) {
    saveFrame("old", 1);
    queryIn(writable.path("other.db"), "CREATE TABLE settings (other)");
    writable.write("settings.db", writable.read("other.db"));
    writable.write("settings.db-wal", "");
    saveFrame("new", 2);
    restart();
    EXPECT_EQ(store().getInt("old"), 1);
    EXPECT_EQ(store().getInt("new"), 2);
    EXPECT_THAT(messages, ElementsAre(HasSubstr(kSavedAgainInItsPlace)));
}

// What no cache notices: each is found at the next flush, and the whole game is written again.
TEST_F(SettingsStoreTest, AStoreReplacedOrRemovedInPlayIsWrittenAnewInFull) {
    namespace fs = std::filesystem;
    constexpr int kManyKeys = 400;
    constexpr std::string_view kAnotherStore = "another store in its place";
    const std::string longText(50'000, 'l');
    const auto overwrite = [](const std::string& file) {
        std::fstream(file, std::ios::in | std::ios::out) << std::string(fs::file_size(file), '\x55');
    };
    const auto putInPlace = [](const std::string& file, const std::string& sql) {
        queryIn(file + ".new", sql);
        fs::rename(file + ".new", file);
    };
    const struct {
        const char* event;
        std::function<void(const std::string& file)> happen;
        const char* message;
        // What stood there is kept under that ending, or none.
        std::string_view keptAs;
    } cases[] = {
        {"garbage over the file and its log",
         [&](const std::string& file) {
             overwrite(file);
             overwrite(file + "-wal");
         },
         kSavedAgainInItsPlace, ".damaged"},
        {"its log cut short",
         [](const std::string& file) {
             saveFrame("logged", 1);
             fs::resize_file(file + "-wal", 1000);
         },
         kSavedAgainInItsPlace, ".damaged"},
        // Over a page that the next save doesn't touch.
        {"garbage over the log of a save since a checkpoint",
         [&](const std::string& file) {
             for (int key = 0; key < kManyKeys; ++key)
                 store().setString(fmt::format("k{:03}", key), longText.substr(0, 100));
             saveFrame("old", 1);
             restart();
             saveFrame("k000", 0);
             overwrite(file + "-wal");
         },
         kSavedAgainInItsPlace, ".damaged"},
        {"another file in its place",
         [](const std::string& file) {
             std::ofstream(file + ".new") << std::string(10'000, 'x');
             fs::rename(file + ".new", file);
         },
         kKeptWhatStoodThere, ".damaged"},
        {kAnotherStore.data(),
         [&](const std::string& file) {
             putInPlace(file,
                        "CREATE TABLE settings (key TEXT PRIMARY KEY, value TEXT NOT NULL);"
                        "INSERT INTO settings VALUES ('old', '0'), ('theirs', '7')");
         },
         kKeptWhatStoodThere, ".foreign"},
        {"the file removed",
         [](const std::string& file) {
             for (const char* part : {"", "-wal", "-shm"}) fs::remove(file + part);
         },
         kSavedAgain, ""},
        {"the folder removed", [](const std::string& file) { fs::remove_all(fs::path(file).parent_path()); },
         kSavedAgain, ""},
    };
    for (const auto& [event, happen, message, keptAs] : cases) {
        context.reset();
        options.writablePath = writable.path(event);
        const std::string file = options.writablePath + "/settings.db";
        messages.clear();
        log.clear();
        restart();
        store().setString("long", longText);
        saveFrame("old", 1);

        happen(file);
        saveFrame("new", 2);
        saveFrame("later", 3);
        EXPECT_THAT(messages, ElementsAre(HasSubstr(message))) << event;
        EXPECT_THAT(log.faults(), AllOf(Not(IsEmpty()), Each(HasSubstr(file)))) << event;
        EXPECT_EQ(fs::exists(file + ".damaged"), keptAs == ".damaged") << event;
        EXPECT_EQ(fs::exists(file + ".foreign"), keptAs == ".foreign") << event;

        // What is written anew is held as the first file was.
        EXPECT_TRUE(isLockedFromOutside(file)) << event;
        restart();
        EXPECT_EQ((std::vector{store().getInt("old"), store().getInt("new"), store().getInt("later")}),
                  (std::vector{1, 2, 3}))
            << event;
        EXPECT_TRUE(store().getString("long") == longText) << event;
        EXPECT_EQ(store().getInt("theirs", -1), -1) << event;
    }
}

// Put in the store's place while the game runs, with a pipe where its log would be: neither is opened, and
// both are kept as they were found, since whatever stands at the path is judged as the start judges it.
TEST_F(SettingsStoreTest, AFileWithAPipeBesideItPutInPlaceInPlayIsKeptAsideUnopened) {
    namespace fs = std::filesystem;
    const std::string other = writable.path("other.db");
    queryIn(other,
            "CREATE TABLE settings (key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID;"
            "INSERT INTO settings VALUES ('theirs', '7')");
    const std::string found = writable.read("other.db");
    context.reset();
    const auto ended = inAProcessOfItsOwn(
        [&] {
            restart();
            saveFrame("old", 1);
            fs::rename(other, path());
            fs::remove(path() + "-wal");
            mkfifo((path() + "-wal").c_str(), 0600);
            saveFrame("new", 2);
            context.reset();
        },
        std::chrono::seconds(10));
    ASSERT_EQ(ended, std::nullopt);

    const auto entries = everythingIn(writable.path());
    ASSERT_TRUE(entries.contains("settings.db.foreign"));
    EXPECT_TRUE(entries.at("settings.db.foreign") == found);
    EXPECT_EQ(fs::symlink_status(path() + ".foreign-wal").type(), fs::file_type::fifo);
    EXPECT_EQ((std::vector{savedIn(path(), "old"), savedIn(path(), "new"), savedIn(path(), "theirs")}),
              (std::vector{1, 2, -1}));
}

// Each failed save lets go of the file, and the next takes it again; all the while the game's log must be
// known for its own, or it would be read as a part of the file that another program puts in the store's
// place.
TEST_F(SettingsStoreTest, AnotherProgramsDatabasePutInPlaceAfterFailedSavesKeepsItsOwnTable) {
    saveFrame("state", 1);
    // In the log.
    saveFrame("bag", 2);
    {
        const FullDisk full;
        saveFrame("door", 3);
        saveFrame("scene", 4);
    }
    queryIn(writable.path("theirs.db"), "CREATE TABLE notes (body); INSERT INTO notes VALUES ('theirs')");
    std::filesystem::rename(writable.path("theirs.db"), path());
    saveFrame("hint", 5);
    EXPECT_THAT(messages, ElementsAre(HasSubstr("could not be saved"), HasSubstr("replaced or removed")));
    restart();
    EXPECT_EQ((std::vector{store().getInt("state"), store().getInt("bag"), store().getInt("door"),
                           store().getInt("scene"), store().getInt("hint")}),
              (std::vector{1, 2, 3, 4, 5}));
    context.reset();
    EXPECT_EQ(queryIn(writable.path("settings.db.foreign"), "SELECT group_concat(body) FROM notes"),
              "theirs");
}

TEST_F(SettingsStoreTest, ATableThatLetsAKeyStandTwiceKeepsItsNewestValue) {
    for (const char* table :
         {"CREATE TABLE settings (key, value)",
          "CREATE TABLE settings (key TEXT, value TEXT); CREATE INDEX pairs ON settings (key, value)"}) {
        context.reset();
        std::filesystem::remove(path());
        query(fmt::format("{}; INSERT INTO settings VALUES ('state', '9'), ('bag', 'x'), ('state', '2')",
                          table));
        {
            // Then it can't be mended yet.
            const FullDisk full;
            restart();
            EXPECT_EQ(store().getInt("state"), 2) << table;
        }
        restart();
        EXPECT_EQ(store().getInt("state"), 2) << table;
        saveFrame("state", 3);
        restart();
        EXPECT_EQ(store().getInt("state"), 3) << table;
        EXPECT_EQ(store().getString("bag"), "x") << table;
        EXPECT_EQ(query("SELECT count(*) FROM settings WHERE key = 'state'"), "1") << table;
    }
    EXPECT_THAT(log.faults(), ElementsAre(HasSubstr("settings.db"), HasSubstr("settings.db")));
    EXPECT_THAT(messages, IsEmpty());
}

TEST_F(SettingsStoreTest, AFullDiskIsReportedOnceAndTheNextFlushCatchesUp) {
    saveFrame("a", 1);
    {
        const FullDisk full;
        saveFrame("b", 2);
        saveFrame("c", 3);
    }
    EXPECT_THAT(messages, ElementsAre(HasSubstr("could not be saved")));
    EXPECT_THAT(log.faults(), ElementsAre(HasSubstr("settings.db")));
    store().flush();
    step();
    EXPECT_EQ((std::vector{onDisk("a"), onDisk("b"), onDisk("c")}), (std::vector{1, 2, 3}));
    EXPECT_FALSE(writable.has("settings.db.damaged"));
}

TEST_F(SettingsStoreTest, SavedGamesStillShowWhenTheDiskIsFullAtTheStart) {
    saveFrame("state", 5);
    context.reset();
    {
        const FullDisk full;
        restart();
    }
    EXPECT_EQ(store().getInt("state"), 5);
    EXPECT_THAT(messages, IsEmpty());
}

TEST_F(SettingsStoreTest, AFolderThatCannotBeMadeIsReportedOnceAndRetried) {
    const std::string obstacle = writable.write("data", "");
    options.writablePath = obstacle + "/vaultlark";
    restart();
    saveFrame("a", 1);
    saveFrame("b", 2);
    EXPECT_THAT(messages, ElementsAre(HasSubstr("could not be saved")));

    std::filesystem::remove(obstacle);
    restart();
    EXPECT_EQ(store().getInt("a"), 1);
}

// An older copy of the store put back while the game runs keeps none of its older values, also where the game
// had not taken the file at that moment, and another program had it locked. It is none of the game's writing,
// so it is kept as it was found.
TEST_F(SettingsStoreTest, AnOlderCopyPutInPlaceInPlayGetsAllOfTheGame) {
    namespace fs = std::filesystem;
    for (const bool isLocked : {false, true}) {
        const std::string folder = writable.path(isLocked ? "locked" : "held");
        const std::string file = folder + "/settings.db";
        startWith(folder, {{"scene", 1}, {"door", 1}});
        context.reset();
        fs::copy_file(file, folder + "/older.db");
        startWith(folder, {{"scene", 2}, {"door", 2}});
        sqlite3* other = nullptr;
        if (isLocked) {
            startUntaken();
            other = connectTo(file);
            sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
            saveFrame("bag", 1);
        }

        fs::copy_file(folder + "/older.db", file + ".new");
        fs::rename(file + ".new", file);
        sqlite3_close(other);
        saveFrame("bag", 1);
        EXPECT_THAT(messages, Contains(kKeptWhatStoodThere)) << isLocked;
        restart();
        EXPECT_EQ((std::vector{store().getInt("scene"), store().getInt("door"), store().getInt("bag")}),
                  (std::vector{2, 2, 1}))
            << isLocked;
        context.reset();
        EXPECT_TRUE(fs::exists(file + ".foreign")) << isLocked;
        EXPECT_TRUE(everythingIn(folder)["settings.db.foreign"] == everythingIn(folder).at("older.db"))
            << isLocked;
    }
}

// The game ends without another move: what it holds is all that stands at the path afterwards, and what was
// found there is kept as it was.
TEST_F(SettingsStoreTest, AStoreReplacedOrRemovedInPlayGetsAllOfTheGameAtExit) {
    namespace fs = std::filesystem;
    const auto putInPlace = [](const std::string& file, const char* sql) {
        queryIn(file + ".new", sql);
        fs::rename(file + ".new", file);
    };
    const struct {
        const char* event;
        std::function<void(const std::string& file)> happen;
        bool isKept;
    } cases[] = {
        {"the file removed", [](const std::string& file) { fs::remove(file); }, false},
        {"the file and its log removed",
         [](const std::string& file) {
             for (const char* part : {"", "-wal", "-shm"}) fs::remove(file + part);
         },
         false},
        {"the folder removed", [](const std::string& file) { fs::remove_all(fs::path(file).parent_path()); },
         false},
        {"another store in its place",
         [&](const std::string& file) {
             putInPlace(file,
                        "CREATE TABLE settings (key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID;"
                        "INSERT INTO settings VALUES ('old', '0'), ('theirs', '7')");
         },
         true},
        {"another store of another shape in its place",
         [&](const std::string& file) {
             putInPlace(file,
                        "CREATE TABLE settings (key, value); INSERT INTO settings VALUES ('theirs', '7')");
         },
         true},
    };
    for (const auto& [event, happen, isKept] : cases) {
        startWith(writable.path(event), {{"old", 1}});
        const std::string file = options.writablePath + "/settings.db";
        saveFrame("new", 2);
        happen(file);
        const std::string found = isKept ? everythingIn(options.writablePath).at("settings.db") : "";
        restart();
        EXPECT_EQ((std::vector{store().getInt("old"), store().getInt("new"), store().getInt("theirs", -1)}),
                  (std::vector{1, 2, -1}))
            << event;
        EXPECT_THAT(messages, IsEmpty()) << event;
        EXPECT_THAT(log.faults(), AllOf(Not(IsEmpty()), Each(HasSubstr(file)))) << event;
        EXPECT_FALSE(fs::exists(file + ".damaged")) << event;
        if (isKept) {
            EXPECT_THAT(log.faults(), Contains(naming(file + ".foreign"))) << event;
        }
        context.reset();
        EXPECT_EQ(queryIn(file, "SELECT count(*) FROM settings"), "2") << event;
        EXPECT_EQ(fs::exists(file + ".foreign"), isKept) << event;
        if (isKept) {
            EXPECT_TRUE(everythingIn(options.writablePath)["settings.db.foreign"] == found) << event;
        }
    }
}

// The game read its saves, but could not take the file, and has written nothing since.
TEST_F(SettingsStoreTest, AStoreReadButNotTakenAndRemovedGetsAllOfTheGameAtExit) {
    saveFrame("old", 1);
    startUntaken();
    std::filesystem::remove(path());
    restart();
    EXPECT_EQ(store().getInt("old"), 1);
    EXPECT_THAT(log.faults(), ElementsAre(HasSubstr("replaced or removed")));
}

// Each of these would drop, refuse or alter saves, and none is the game's own.
TEST_F(SettingsStoreTest, ATableOfAnotherShapeIsMadeAnewAtTheStartWithItsValues) {
    const std::pair<const char*, const char*> shapes[] = {
        {"a trigger that drops saves",
         "CREATE TRIGGER drop_new BEFORE INSERT ON settings BEGIN SELECT RAISE(IGNORE); END;"
         "CREATE TRIGGER drop_change BEFORE UPDATE ON settings BEGIN SELECT RAISE(IGNORE); END"},
        {"a trigger that writes another value",
         "CREATE TRIGGER tamper AFTER INSERT ON settings BEGIN"
         " UPDATE settings SET value = 'tampered' WHERE key = NEW.key; END"},
        {"a trigger that refuses",
         "CREATE TRIGGER refuse BEFORE INSERT ON settings BEGIN SELECT RAISE(ABORT, 'no'); END"},
        {"a check",
         "CREATE TABLE checked (key TEXT PRIMARY KEY, value TEXT NOT NULL CHECK (value <> '2'));"
         "INSERT INTO checked SELECT * FROM settings; DROP TABLE settings; ALTER TABLE checked RENAME TO settings"},
        {"a view",
         "DROP TABLE settings; CREATE VIEW settings AS SELECT 'state' AS key, '1' AS value"
         " UNION ALL SELECT 'bag', '1'"},
        {"another column", "ALTER TABLE settings ADD COLUMN note TEXT DEFAULT 'x'"},
    };
    for (const auto& [shape, sql] : shapes) {
        startWith(writable.path(shape), {{"state", 1}, {"bag", 1}});
        const std::string file = options.writablePath + "/settings.db";
        context.reset();
        queryIn(file, sql);
        restart();
        EXPECT_THAT(log.faults(), ElementsAre(AllOf(HasSubstr(file), HasSubstr("made anew")))) << shape;
        saveFrame("state", 2);
        saveFrame("door", 2);
        restart();
        EXPECT_EQ((std::vector{store().getInt("state"), store().getInt("bag"), store().getInt("door")}),
                  (std::vector{2, 1, 2}))
            << shape;
        EXPECT_THAT(messages, IsEmpty()) << shape;
        EXPECT_FALSE(std::filesystem::exists(file + ".damaged")) << shape;
        context.reset();
        EXPECT_EQ(queryIn(file,
                          "SELECT group_concat(type || ': ' || sql, '; ') FROM sqlite_schema"
                          " WHERE tbl_name = 'settings'"),
                  "table: CREATE TABLE settings (key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID")
            << shape;
    }
}

// The start could read the file but not take it, so the first save that takes it mends it.
TEST_F(SettingsStoreTest, ATableOfAnotherShapeReadButNotTakenAtTheStartIsMadeAnewByTheSaveThatTakesIt) {
    saveFrame("bag", 1);
    context.reset();
    query(
        "CREATE TRIGGER wipe_new AFTER INSERT ON settings BEGIN DELETE FROM settings; END;"
        "CREATE TRIGGER wipe_change AFTER UPDATE ON settings BEGIN DELETE FROM settings; END");
    startUntaken();
    EXPECT_EQ(store().getInt("bag"), 1);
    saveFrame("state", 2);
    saveFrame("door", 2);
    EXPECT_THAT(log.faults(), ElementsAre(AllOf(HasSubstr(path()), HasSubstr("made anew"))));
    restart();
    EXPECT_EQ((std::vector{store().getInt("bag"), store().getInt("state"), store().getInt("door")}),
              (std::vector{1, 2, 2}));
    EXPECT_THAT(messages, IsEmpty());
}

// What another program's lock holds back, where the game had not taken the file, is saved on a later frame,
// without another move. No save waits for the lock: this one is let go a moment after the game met it.
TEST_F(SettingsStoreTest, AStoreLockedByAnotherProgramInPlayIsSavedOnceItIsLetGo) {
    using namespace std::chrono_literals;
    saveFrame("a", 1);
    startUntaken();
    sqlite3* other = connectTo(path());
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    std::jthread lettingGo([other] {
        std::this_thread::sleep_for(1500ms);
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    });
    EXPECT_EQ(store().getInt("a"), 1);
    saveFrame("b", 2);
    saveFrame("c", 3);
    EXPECT_THAT(messages, ElementsAre(HasSubstr("Another program is using the save file, so your progress")));
    EXPECT_THAT(log.faults(), ElementsAre(HasSubstr("settings.db")));
    // A sleeping window wakes up for the next try.
    EXPECT_LE(director().secondsUntilNextEvent(), 1);
    step(30);
    EXPECT_EQ(onDisk("b"), -1);

    lettingGo.join();
    sqlite3_close(other);
    step(31);
    EXPECT_EQ((std::vector{onDisk("a"), onDisk("b"), onDisk("c")}), (std::vector{1, 2, 3}));
    EXPECT_TRUE(std::isinf(director().secondsUntilNextEvent()));
    EXPECT_THAT(messages, ElementsAre(HasSubstr("Another program")));
    EXPECT_FALSE(writable.has("settings.db.damaged"));
}

// Faults that fail the check of the whole file while every row still reads.
TEST_F(SettingsStoreTest, AStoreDamagedBeforeTheStartKeepsWhatCanBeRead) {
    const auto setNumberAt = [](std::string& bytes, std::size_t offset, std::uint32_t number) {
        for (int byte = 0; byte < 4; ++byte)
            bytes[offset + byte] = static_cast<char>(number >> (24 - 8 * byte));
    };
    const auto numberAt = [](const std::string& bytes, std::size_t offset, int size) {
        std::uint32_t number = 0;
        for (int byte = 0; byte < size; ++byte)
            number = number << 8 | static_cast<unsigned char>(bytes[offset + byte]);
        return number;
    };
    const struct {
        const char* fault;
        std::function<void(std::string& bytes)> damage;
    } cases[] = {
        {"a free page counted that is not there", [&](std::string& bytes) { setNumberAt(bytes, 36, 1); }},
        {"an unused page added",
         [&](std::string& bytes) {
             bytes.append(numberAt(bytes, 16, 2), '\0');
             setNumberAt(bytes, 28, numberAt(bytes, 28, 4) + 1);
             // Then the count in the header is taken as it is.
             setNumberAt(bytes, 92, numberAt(bytes, 24, 4));
         }},
    };
    const std::string longText(50'000, 'l');
    for (const auto& [fault, damage] : cases) {
        startWith(writable.path(fault), {{"state", 4}, {"bag", 2}});
        store().setString("long", longText);
        context.reset();
        const std::string file = options.writablePath + "/settings.db";
        std::string bytes = writable.read(std::string(fault) + "/settings.db");
        damage(bytes);
        writable.write(std::string(fault) + "/settings.db", bytes);
        ASSERT_NE(queryIn(file, "PRAGMA integrity_check(1)"), "ok") << fault;

        restart();
        EXPECT_EQ((std::vector{store().getInt("state"), store().getInt("bag")}), (std::vector{4, 2}))
            << fault;
        EXPECT_THAT(messages, ElementsAre(HasSubstr("could be read of it has been saved"))) << fault;
        EXPECT_THAT(log.faults(),
                    ElementsAre(HasSubstr(file), HasSubstr("kept as it was as " + file + ".damaged")))
            << fault;
        EXPECT_TRUE(writable.read(std::string(fault) + "/settings.db.damaged") == bytes) << fault;
        // Written at once, so that a kill loses none of it.
        EXPECT_EQ(savedIn(file, "bag"), 2) << fault;
        EXPECT_TRUE(savedIn(file)["long"] == longText) << fault;
        context.reset();
        EXPECT_EQ(queryIn(file, "PRAGMA integrity_check"), "ok") << fault;
    }
}

// Nothing that the game did not write is written over, even a file of the game's own shape: whatever stands
// at the path in play, other than the file the game holds, is kept as it was found, and the file made in its
// place holds exactly the game's values.
TEST_F(SettingsStoreTest, WhatStandsInTheStoresPlaceInPlayIsKeptAsItWasFound) {
    namespace fs = std::filesystem;
    const TempFolder elsewhere;
    const std::string tools = "CREATE TABLE notes (body); INSERT INTO notes VALUES ('theirs');";
    const std::string theirs = elsewhere.path("theirs.db");
    makeStore(theirs, {{"theirs", "7"}}, tools);
    const auto before = everythingIn(elsewhere.path());
    const auto putInPlace = [](const std::string& folder, const Values& rows, const std::string& more) {
        makeStore(folder + "/settings.db.new", rows, more);
        fs::rename(folder + "/settings.db.new", folder + "/settings.db");
    };
    const struct {
        const char* event;
        std::function<void(const std::string& folder)> happen;
        bool isKept;
    } cases[] = {
        {"a tool's file with the game's table and tables of its own",
         [&](const std::string& folder) {
             putInPlace(folder, {{"old", "0"}, {"theirs", "7"}}, tools);
         },
         true},
        {"another player's store",
         [&](const std::string& folder) {
             putInPlace(folder, {{"old", "5"}, {"theirs", "7"}}, "");
         },
         true},
        {"the data folder swapped for another with a store of its own",
         [&](const std::string& folder) {
             fs::rename(folder, folder + " moved");
             fs::create_directories(folder);
             putInPlace(folder, {{"old", "5"}, {"theirs", "7"}}, "");
         },
         true},
        {"a link to another program's file with a settings table among its own",
         [&](const std::string& folder) {
             fs::create_symlink(theirs, folder + "/settings.db.new");
             fs::rename(folder + "/settings.db.new", folder + "/settings.db");
         },
         true},
        {"the file removed",
         [](const std::string& folder) {
             for (const char* part : {"", "-wal", "-shm"}) fs::remove(folder + "/settings.db" + part);
         },
         false},
        {"the data folder removed", [](const std::string& folder) { fs::remove_all(folder); }, false},
    };
    for (const auto& [event, happen, isKept] : cases) {
        SCOPED_TRACE(event);
        const std::string folder = writable.path(event);
        const std::string file = folder + "/settings.db";
        startWith(folder, {{"old", 1}});
        saveFrame("new", 2);
        happen(folder);
        const std::string found = isKept ? everythingIn(folder).at("settings.db") : "";
        saveFrame("later", 3);
        EXPECT_THAT(messages, ElementsAre(isKept ? kKeptWhatStoodThere : kSavedAgain));
        if (isKept) {
            EXPECT_THAT(log.faults(), Contains(naming(file + ".foreign")));
        }
        context.reset();

        std::set<std::string> kept;
        for (const std::string& name : namesIn(folder)) {
            if (name.starts_with("settings.db.")) kept.insert(name);
        }
        EXPECT_EQ(kept, isKept ? std::set<std::string>{"settings.db.foreign"} : std::set<std::string>{});
        EXPECT_TRUE(everythingIn(folder)["settings.db.foreign"] == found);
        EXPECT_TRUE(savedIn(file) == (Values{{"later", "3"}, {"new", "2"}, {"old", "1"}}));
    }
    EXPECT_TRUE(everythingIn(elsewhere.path()) == before);
}

// A sync tool that puts its own version back whenever the store changes: each version is kept once, however
// often it comes back, and the player is told once.
TEST_F(SettingsStoreTest, AVersionPutBackAtEveryMoveIsKeptOnceAndToldOnce) {
    namespace fs = std::filesystem;
    constexpr int kMoves = 10;
    const TempFolder tool;
    makeStore(tool.path("first.db"), {{"state", "0"}});
    makeStore(tool.path("second.db"), {{"state", "9"}});
    ASSERT_EQ(fs::file_size(tool.path("first.db")), fs::file_size(tool.path("second.db")));
    const struct {
        const char* versions;
        std::vector<std::string> puts;
        std::map<std::string, std::string> kept;
    } cases[] = {
        {"one version", {"first.db"}, {{"settings.db.foreign", "first.db"}}},
        {"two versions of one size in turn",
         {"first.db", "second.db"},
         {{"settings.db.foreign", "first.db"}, {"settings.db.foreign-2", "second.db"}}},
    };
    for (const auto& [versions, puts, kept] : cases) {
        SCOPED_TRACE(versions);
        const std::string folder = writable.path(versions);
        const std::string file = folder + "/settings.db";
        startWith(folder, {{"state", 1}});
        for (int move = 0; move < kMoves; ++move) {
            fs::copy_file(tool.path(puts[move % puts.size()]), file + ".new");
            fs::rename(file + ".new", file);
            saveFrame("move", move);
        }
        EXPECT_THAT(messages, ElementsAre(kKeptWhatStoodThere));
        context.reset();
        std::set<std::string> names = namesIn(folder);
        std::erase_if(names, [](const std::string& name) { return !name.starts_with("settings.db."); });
        EXPECT_THAT(names, testing::SizeIs(kept.size()));
        for (const auto& [name, put] : kept)
            EXPECT_TRUE(everythingIn(folder)[name] == everythingIn(tool.path()).at(put)) << name;
        EXPECT_TRUE(savedIn(file) == (Values{{"move", std::to_string(kMoves - 1)}, {"state", "1"}}));
    }
}

// The data folder swapped in play for one that another copy of the game holds, and this one ends first: the
// moves that it could not save are kept beside the path with all that it holds, under a name that replaces
// nothing, and the log says where; where even that can't be written, the log says which are lost.
TEST_F(SettingsStoreTest, MovesThatCannotBeSavedAsTheGameEndsAreKeptBesideThePath) {
    namespace fs = std::filesystem;
    const struct {
        const char* event;
        std::vector<std::string> standing;
        std::string keptAs;
    } cases[] = {
        {"the folder swapped for one that another game holds", {}, "settings.db.unsaved"},
        {"the folder swapped for one with unsaved files kept earlier",
         {"settings.db.unsaved", "settings.db.unsaved-3"},
         "settings.db.unsaved-4"},
        {"a file put in the folder's place", {}, ""},
    };
    for (const auto& [event, standing, keptAs] : cases) {
        SCOPED_TRACE(event);
        const std::string folder = writable.path(event);
        log.clear();
        std::optional<InstanceLock> other;
        {
            InstanceLock lock(folder);
            SettingsStore game(folder + "/settings.db", 1, {}, &lock);
            game.setInt("state", 1);
            game.flush();
            game.commit(0);
            fs::rename(folder, folder + " moved");
            if (keptAs.empty()) {
                std::ofstream(folder) << "not a folder";
            } else {
                fs::create_directories(folder);
                for (const std::string& name : standing) std::ofstream(folder + "/" + name) << "kept earlier";
                other.emplace(folder);
            }
            game.setInt("door", 2);
            game.saveLast();
        }
        other.reset();
        EXPECT_TRUE(savedIn(folder + " moved/settings.db") == (Values{{"state", "1"}}));
        if (keptAs.empty()) {
            EXPECT_THAT(log.faults(),
                        Contains(AllOf(HasSubstr("lost"), HasSubstr("door"), Not(HasSubstr("state")))));
            continue;
        }
        EXPECT_THAT(log.faults(), Contains(naming(folder + "/" + keptAs)));
        EXPECT_TRUE(savedIn(folder + "/" + keptAs) == (Values{{"door", "2"}, {"state", "1"}}));
        for (const std::string& name : standing)
            EXPECT_TRUE(everythingIn(folder)[name] == "kept earlier") << name;
        std::set<std::string> names = namesIn(folder);
        std::erase_if(names, [](const std::string& name) { return !name.starts_with("settings.db"); });
        EXPECT_THAT(names, testing::SizeIs(standing.size() + 1));
    }
}

// The bytes that this process has read from any file so far, as the system counts them.
std::size_t bytesReadSoFar() {
    std::ifstream counters("/proc/self/io");
    for (std::string name; counters >> name;) {
        std::size_t bytes = 0;
        counters >> bytes;
        if (name == "rchar:") return bytes;
    }
    ADD_FAILURE() << "The system counts no bytes read";
    return 0;
}

// A save checks what it reads and writes, not the whole file: a big table that a tool keeps in the player's
// store costs it nothing.
TEST_F(SettingsStoreTest, ASaveReadsFarLessThanABigStoreHolds) {
    saveFrame("state", 1);
    context.reset();
    query(
        "CREATE TABLE samples (body);"
        "WITH RECURSIVE sample(number) AS (SELECT 1 UNION ALL SELECT number + 1 FROM sample WHERE number < 50000)"
        " INSERT INTO samples SELECT randomblob(1000) FROM sample");
    const auto size = std::filesystem::file_size(path());
    ASSERT_GT(size, 50'000'000);
    restart();
    saveFrame("state", 2);

    const std::size_t before = bytesReadSoFar();
    saveFrame("state", 3);
    const std::size_t read = bytesReadSoFar() - before;
    EXPECT_LT(read, size / 10);
    EXPECT_EQ(onDisk("state"), 3);
    EXPECT_THAT(messages, IsEmpty());
}

// A file system that takes none of the bytes of a write, and gives no error, must not hold up the game: the
// save fails, and is told, and the game plays on.
TEST_F(SettingsStoreTest, AWholeSaveOntoADiskThatTakesNoBytesFailsAndTheGameGoesOn) {
    context.reset();
    checkedInAProcessOfItsOwn(
        [&] {
            // Every write of a page or more does nothing: a new store is at least that, and the lines of a
            // log and what the sanitizers write to learn of the memory are less.
            answerFromNowOn(
                {{.call = SYS_write, .action = SECCOMP_RET_ERRNO, .when = {{.argument = 2, .value = 4095}}}});
            restart();
            saveFrame("state", 1);
            step(90);
            EXPECT_THAT(messages, ElementsAre(HasSubstr("could not be saved")));
            EXPECT_THAT(log.faults(), Contains(HasSubstr(path())));
            saveFrame("door", 2);
            context.reset();
        },
        30s);
    EXPECT_THAT(everythingIn(writable.path()), IsEmpty());
}

// As in sandboxes where a file without a name can be made but not named through /proc: the whole file is then
// written under a temporary name of its own.
TEST_F(SettingsStoreTest, AWholeSaveIsMadeWhereAFileWithoutANameCannotBeNamed) {
    for (const int error : {ENOENT, EPERM, EXDEV}) {
        SCOPED_TRACE(std::strerror(error));
        context.reset();
        options.writablePath = writable.path(std::strerror(error));
        const std::string file = options.writablePath + "/settings.db";
        checkedInAProcessOfItsOwn(
            [&] {
                // Only the form that follows the link of /proc/self/fd.
                answerFromNowOn({{.call = SYS_linkat,
                                  .action = SECCOMP_RET_ERRNO | static_cast<__u32>(error),
                                  .when = {{.argument = 4, .value = AT_SYMLINK_FOLLOW, .isBits = true}}}});
                restart();
                saveFrame("state", 1);
                saveFrame("door", 2);
                EXPECT_THAT(messages, IsEmpty());
                restart();
                EXPECT_EQ((std::vector{store().getInt("state"), store().getInt("door")}),
                          (std::vector{1, 2}));
                context.reset();
                EXPECT_TRUE(savedIn(file) == (Values{{"door", "2"}, {"state", "1"}}));
            },
            30s);
        EXPECT_EQ(namesIn(options.writablePath), std::set<std::string>{"settings.db"});
    }
}

}  // namespace
}  // namespace vaultlark
