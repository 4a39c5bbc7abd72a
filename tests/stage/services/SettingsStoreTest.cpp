#include "stage/services/SettingsStore.h"

#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "ServicesFixture.h"

namespace vaultlark {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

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
    std::string query(const char* sql) const {
        sqlite3* connection = nullptr;
        sqlite3_open(path().c_str(), &connection);
        std::string answer;
        const auto note = [](void* text, int, char** values, char**) {
            *static_cast<std::string*>(text) = values[0];
            return 0;
        };
        EXPECT_EQ(sqlite3_exec(connection, sql, note, &answer, nullptr), SQLITE_OK) << sql;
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
    EXPECT_EQ(onDisk("a"), 1);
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
