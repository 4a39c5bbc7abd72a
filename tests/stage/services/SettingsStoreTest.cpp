#include "stage/services/SettingsStore.h"

#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "ServicesFixture.h"

namespace vaultlark {
namespace {

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// While it lives, no file can grow.
class FullDisk {
public:
    FullDisk() : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &limit_);
        const rlimit none{0, limit_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &limit_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    void (*handler_)(int);
    rlimit limit_{};
};

class SettingsStoreTest : public ServicesFixture {
protected:
    std::string path() const { return writable.path("settings.db"); }
    int onDisk(std::string_view key) const { return SettingsStore(path()).getInt(key, -1); }

    // The last value of the answer.
    std::string query(const std::string& sql) const { return queryIn(path(), sql); }
    static std::string queryIn(const std::string& file, const std::string& sql) {
        sqlite3* connection = nullptr;
        sqlite3_open(file.c_str(), &connection);
        std::string answer;
        const auto note = [](void* text, int, char** values, char**) {
            *static_cast<std::string*>(text) = values[0];
            return 0;
        };
        EXPECT_EQ(sqlite3_exec(connection, sql.c_str(), note, &answer, nullptr), SQLITE_OK) << sql;
        sqlite3_close(connection);
        return answer;
    }

    static void saveFrame(std::string_view key, int value) {
        store().setInt(key, value);
        store().flush();
        step();
    }

    // Another copy of the game, which is killed once it has done the work.
    template <class Work>
    pid_t startCopy(Work work) {
        const pid_t child = fork();
        if (child != 0) return child;
        restart();
        work();
        _exit(messages.empty() ? raise(SIGKILL) : 1);
    }

    static void awaitKill(pid_t child) {
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
    }
};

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

TEST_F(SettingsStoreTest, AFrameIsWrittenWholeOrNotAtAll) {
    saveFrame("a", 1);
    query(
        "CREATE TRIGGER refuse BEFORE INSERT ON settings WHEN NEW.key = 'z' BEGIN SELECT RAISE(FAIL, ''); END");
    store().setInt("a", 2);
    saveFrame("z", 2);
    // The file that refused the frame is kept aside as it was before it.
    EXPECT_EQ(queryIn(path() + ".damaged", "SELECT value FROM settings WHERE key = 'a'"), "1");
    EXPECT_EQ(queryIn(path() + ".damaged", "SELECT count(*) FROM settings WHERE key = 'z'"), "0");
}

TEST_F(SettingsStoreTest, OnlyChangedKeysAreWrittenAndOnlyAfterAFlush) {
    saveFrame("a", 1);
    query("UPDATE settings SET value = '9' WHERE key = 'a'");
    store().setInt("a", 1);
    store().setInt("b", 2);
    step();
    EXPECT_EQ(onDisk("b"), -1);
    store().flush();
    step();
    EXPECT_EQ(onDisk("b"), 2);
    EXPECT_EQ(onDisk("a"), 9);
}

TEST_F(SettingsStoreTest, TwoRunningCopiesKeepEachOthersSaves) {
    constexpr int kSaves = 20;
    const auto saveAs = [](const std::string& room) {
        return [room] {
            for (int save = 0; save < kSaves; ++save) saveFrame(room + std::to_string(save), save);
        };
    };
    context.reset();
    for (const pid_t copy : {startCopy(saveAs("Bed")), startCopy(saveAs("Camp"))}) awaitKill(copy);
    EXPECT_EQ(query("SELECT count(*) FROM settings"), std::to_string(2 * kSaves));
    EXPECT_EQ(query("PRAGMA integrity_check"), "ok");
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
        EXPECT_THAT(log.faults(), ElementsAre(HasSubstr("settings.db")));
    }
}

TEST_F(SettingsStoreTest, AStoreThatBreaksInPlayIsWrittenAnewInFull) {
    saveFrame("old", 1);
    query("DROP TABLE settings; CREATE TABLE settings (other)");
    saveFrame("new", 2);
    restart();
    EXPECT_EQ(store().getInt("old"), 1);
    EXPECT_EQ(store().getInt("new"), 2);
    EXPECT_THAT(messages, ElementsAre(HasSubstr("damaged")));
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
        bool isKeptAside;
    } cases[] = {
        {"garbage over the file and its log",
         [&](const std::string& file) {
             overwrite(file);
             overwrite(file + "-wal");
         },
         "damaged", true},
        // Over a page that the next save doesn't touch.
        {"garbage over the log of a save since a checkpoint",
         [&](const std::string& file) {
             for (int key = 0; key < kManyKeys; ++key)
                 store().setString(fmt::format("k{:03}", key), longText.substr(0, 100));
             saveFrame("old", 1);
             queryIn(file, "PRAGMA wal_checkpoint");
             saveFrame("k000", 0);
             overwrite(file + "-wal");
         },
         "damaged", true},
        {"another file in its place",
         [](const std::string& file) {
             std::ofstream(file + ".new") << std::string(10'000, 'x');
             fs::rename(file + ".new", file);
         },
         "replaced or removed", true},
        {kAnotherStore.data(),
         [&](const std::string& file) {
             putInPlace(file,
                        "CREATE TABLE settings (key TEXT PRIMARY KEY, value TEXT NOT NULL);"
                        "INSERT INTO settings VALUES ('old', '0'), ('theirs', '7')");
         },
         "replaced or removed", false},
        {"the file removed",
         [](const std::string& file) {
             for (const char* part : {"", "-wal", "-shm"}) fs::remove(file + part);
         },
         "replaced or removed", false},
        {"the folder removed", [](const std::string& file) { fs::remove_all(fs::path(file).parent_path()); },
         "replaced or removed", false},
    };
    for (const auto& [event, happen, message, isKeptAside] : cases) {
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
        EXPECT_EQ(fs::exists(file + ".damaged"), isKeptAside) << event;

        restart();
        EXPECT_EQ((std::vector{store().getInt("old"), store().getInt("new"), store().getInt("later")}),
                  (std::vector{1, 2, 3}))
            << event;
        EXPECT_TRUE(store().getString("long") == longText) << event;
        EXPECT_EQ(store().getInt("theirs", -1), event == kAnotherStore ? 7 : -1) << event;
    }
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

TEST_F(SettingsStoreTest, AStoreThatRefusesWritesIsKeptAsideAndReplaced) {
    const std::pair<const char*, const char*> refusals[] = {
        {"trigger", "CREATE TRIGGER refuse BEFORE INSERT ON settings BEGIN SELECT RAISE(ABORT, 'no'); END"},
        {"check",
         "DROP TABLE settings;"
         "CREATE TABLE settings (key TEXT PRIMARY KEY, value TEXT NOT NULL CHECK (value <> '2'));"
         "INSERT INTO settings VALUES ('old', '1')"}};
    for (const auto& [name, refusal] : refusals) {
        context.reset();
        options.writablePath = writable.path(name);
        messages.clear();
        restart();
        const std::string file = options.writablePath + "/settings.db";
        saveFrame("old", 1);
        queryIn(file, refusal);
        saveFrame("new", 2);
        saveFrame("later", 3);
        EXPECT_THAT(messages, ElementsAre(HasSubstr("damaged"))) << refusal;
        EXPECT_EQ(queryIn(file + ".damaged", "SELECT value FROM settings WHERE key = 'old'"), "1") << refusal;

        restart();
        EXPECT_EQ((std::vector{store().getInt("old"), store().getInt("new"), store().getInt("later")}),
                  (std::vector{1, 2, 3}))
            << refusal;
    }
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

}  // namespace
}  // namespace vaultlark
