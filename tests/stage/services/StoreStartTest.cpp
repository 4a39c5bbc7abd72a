// What the store finds at the start, and what it changes: nothing before it has read and checked the file,
// only a file that is the game's, and a damaged one only by putting a whole new file in its place.

#include <dirent.h>
#include <fcntl.h>
#include <linux/capability.h>
#include <sched.h>
#include <sys/inotify.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/syscall.h>

#include <array>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <set>

#include "StoreFixture.h"
#include "SystemCalls.h"

namespace vaultlark {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr std::string_view kSalvaged = "What could be read of it has been saved in a new file";
constexpr std::string_view kRescued = "still held your progress";
constexpr std::string_view kNotTheGames = "belongs to another program";
constexpr std::string_view kNotRead = "could not be read";
constexpr std::string_view kHeldElsewhere = "so the game can't start";
constexpr std::string_view kRestoredFromKept =
    "The save file was damaged, and none of it could be read. It has been kept under another name, and your "
    "progress has been restored from the newest file kept earlier.";
constexpr int kPageBytes = 4096;

void overwritePage(const std::string& file, int page, char byte = '\x55') {
    std::fstream(file, std::ios::in | std::ios::out | std::ios::binary)
            .seekp(std::streamoff{page} * kPageBytes)
        << std::string(kPageBytes, byte);
}

// As a player, for whom a file's permissions hold: where the tests run as root, without its power to read and
// write past them. For the rest of the process's life.
void becomeAPlayer() {
    if (geteuid() != 0) return;
    __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> powers{};
    if (syscall(SYS_capget, &header, powers.data()) != 0) _exit(2);
    for (const int power : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) {
        powers[power / 32].effective &= ~(1U << (power % 32));
        powers[power / 32].permitted &= ~(1U << (power % 32));
    }
    if (syscall(SYS_capset, &header, powers.data()) != 0) _exit(2);
}

// Mounts of the process's own, for the rest of its life. Where the tests don't run as root, it takes a user
// namespace too, in which it keeps its own user and group and may mount; false where neither can be had.
bool takeMountsOfItsOwn() {
    const uid_t user = geteuid();
    const gid_t group = getegid();
    if (unshare(CLONE_NEWNS) != 0) {
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
        std::ofstream("/proc/self/setgroups") << "deny";
        std::ofstream("/proc/self/uid_map") << user << ' ' << user << " 1";
        std::ofstream("/proc/self/gid_map") << group << ' ' << group << " 1";
    }
    return mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

// Asked of a process that ends at once, since what it takes can't be given back.
bool canTakeMountsOfItsOwn() {
    const pid_t probe = fork();
    if (probe == 0) _exit(takeMountsOfItsOwn() ? 0 : 1);
    int status = 0;
    return waitpid(probe, &status, 0) == probe && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// While it lives, the process has that temporary folder, and works in that folder.
class Surroundings {
public:
    Surroundings(const std::string& temporary, const std::string& current) : current_(fs::current_path()) {
        if (const char* old = std::getenv("TMPDIR")) temporary_ = old;
        setenv("TMPDIR", temporary.c_str(), 1);
        fs::current_path(current);
    }
    ~Surroundings() {
        fs::current_path(current_);
        if (temporary_) {
            setenv("TMPDIR", temporary_->c_str(), 1);
        } else {
            unsetenv("TMPDIR");
        }
    }
    Surroundings(const Surroundings&) = delete;
    Surroundings& operator=(const Surroundings&) = delete;

private:
    fs::path current_;
    std::optional<std::string> temporary_;
};

// What is made in those folders while it lives, by anyone and under any name, however briefly.
class NewEntries {
public:
    explicit NewEntries(const std::vector<std::string>& folders)
        : watch_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        for (const std::string& folder : folders) {
            const int watched = inotify_add_watch(watch_, folder.c_str(), IN_CREATE | IN_MOVED_TO);
            EXPECT_GE(watched, 0) << folder;
            folders_[watched] = folder;
        }
    }
    ~NewEntries() { close(watch_); }
    NewEntries(const NewEntries&) = delete;
    NewEntries& operator=(const NewEntries&) = delete;

    std::vector<std::string> seen() const {
        std::vector<std::string> paths;
        alignas(inotify_event) std::array<char, 4096> events{};
        for (ssize_t size = 0; (size = read(watch_, events.data(), events.size())) > 0;) {
            for (std::size_t at = 0; at < static_cast<std::size_t>(size);) {
                inotify_event event{};
                std::memcpy(&event, events.data() + at, sizeof event);
                const char* name = events.data() + at + sizeof event;
                paths.push_back(folders_.at(event.wd) + "/" + (event.len > 0 ? name : ""));
                at += sizeof event + event.len;
            }
        }
        return paths;
    }

private:
    int watch_;
    std::map<int, std::string> folders_;
};

class SettingsStoreAtTheStart : public StoreFixture {
protected:
    // Rows in the file and more in the log that a killed game left, and the file's second page wiped out.
    void makeDamagedStore(const std::string& folder) {
        options.writablePath = folder;
        restart();
        for (int key = 0; key < 300; ++key)
            store().setString(fmt::format("k{:03}", key), std::string(100, 'v'));
        saveFrame("state", 1);
        context.reset();
        awaitKill(startCopy([] { saveFrame("late", 2); }));
        overwritePage(folder + "/settings.db", middlePageOf(folder + "/settings.db"));
    }

    // One of the pages of rows, away from the ends of the table.
    static int middlePageOf(const std::string& file) {
        return static_cast<int>(fs::file_size(file) / kPageBytes / 2);
    }

    // A game saved the state, and ended; another program holds the file, and the next start waits that long
    // for it.
    sqlite3* holdBeforeTheStart(double secondsToWait) {
        saveFrame("state", 1);
        context.reset();
        options.secondsToWaitForStore = secondsToWait;
        sqlite3* other = connectTo(path());
        EXPECT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
        return other;
    }

    // A store in the older rollback mode, in the context's folder, that a writer killed in mid-commit left
    // with pages of the file overwritten and what they held in the journal beside it. Gives the committed
    // rows.
    Values leaveInMidCommit() {
        constexpr int kRows = 3000;
        const std::string file = options.writablePath + "/settings.db";
        const std::string value(100, 'v');
        Values committed;
        for (int key = 0; key < kRows; ++key) {
            committed.emplace(fmt::format("k{:04}", key), value);
            store().setString(fmt::format("k{:04}", key), value);
        }
        context.reset();
        EXPECT_EQ(queryIn(file, "PRAGMA journal_mode = DELETE"), "delete");
        const std::string before = contentsOf(file);
        const pid_t writer = fork();
        if (writer == 0) {
            sqlite3* connection = nullptr;
            sqlite3_open(file.c_str(), &connection);
            // So small a cache writes the changed pages into the file long before the commit.
            sqlite3_exec(connection,
                         "PRAGMA cache_size = 1; BEGIN; UPDATE settings SET value = value || value || value;"
                         "INSERT INTO settings SELECT key || '+', value FROM settings",
                         nullptr, nullptr, nullptr);
            raise(SIGKILL);
        }
        awaitKill(writer);
        EXPECT_FALSE(contentsOf(file) == before) << "The writer was killed before it overwrote the file";
        EXPECT_TRUE(fs::exists(file + "-journal"));
        return committed;
    }

    static std::string contentsOf(const std::string& file) {
        std::ifstream stream(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(stream), {}};
    }

    // What an undisturbed start makes of a copy of the folder.
    Values repairedCopyOf(const std::string& folder) {
        const std::string copy = writable.path("undisturbed");
        fs::copy(folder, copy);
        options.writablePath = copy;
        restart();
        context.reset();
        return savedIn(copy + "/settings.db");
    }
};

// A kill or a full disk at each moment of the repair leaves a file that the next start repairs with all the
// rows that could be read, and tells the player. Before it, the damaged file and its log stand as they were
// found.
TEST_F(SettingsStoreAtTheStart, ARepairCutShortAtAnyMomentLosesNothingOfWhatItRescues) {
    const std::string damaged = writable.path("damaged");
    makeDamagedStore(damaged);
    const std::string found = writable.read("damaged/settings.db");
    const Values repaired = repairedCopyOf(damaged);
    ASSERT_EQ(repaired.count("late"), 1);
    ASSERT_LT(repaired.size(), 302);

    const std::set<std::string> asFound{"settings.db", "settings.db-wal"};
    const std::set<std::string> keptAside{"settings.db", "settings.db.damaged", "settings.db.damaged-wal"};
    std::set<std::string> linkedAside = keptAside;
    linkedAside.insert("settings.db-wal");
    const struct {
        const char* moment;
        std::function<void()> cut;
        // Besides the new file under its temporary name.
        std::set<std::string> leaves;
    } moments[] = {
        {"the first byte written, on a full disk",
         [] {
             const rlimit none{0, RLIM_INFINITY};
             setrlimit(RLIMIT_FSIZE, &none);
         },
         asFound},
        {"the new file synced",
         [] {
             killAtFirst({SYS_fsync, SYS_fdatasync});
         },
         asFound},
        {"the damaged file kept aside",
         [] {
             killAtFirst({SYS_link, SYS_linkat});
         },
         asFound},
        {"its log taken from its place",
         [] {
             killAtFirst({SYS_unlink, SYS_unlinkat});
         },
         linkedAside},
        {"the new file put in place",
         [] {
             killAtFirst({SYS_rename, SYS_renameat, SYS_renameat2});
         },
         keptAside},
    };
    for (const auto& [moment, cut, leaves] : moments) {
        SCOPED_TRACE(moment);
        const std::string folder = writable.path(moment);
        fs::copy(damaged, folder);
        options.writablePath = folder;
        context.reset();
        EXPECT_TRUE(inAProcessOfItsOwn(
            [&] {
                cut();
                restart();
            },
            30s))
            << "The repair never came to that moment";
        std::set<std::string> left;
        for (const auto& [name, contents] : everythingIn(folder)) {
            if (!name.starts_with("settings.db.part")) left.insert(name);
        }
        EXPECT_EQ(left, leaves);
        messages.clear();
        restart();
        EXPECT_EQ(store().getInt("late"), 2);
        EXPECT_THAT(messages, ElementsAre(HasSubstr(kSalvaged)));
        context.reset();
        EXPECT_EQ(savedIn(folder + "/settings.db"), repaired);
        EXPECT_TRUE(writable.read(std::string(moment) + "/settings.db.damaged") == found);
        left.clear();
        for (const auto& [name, contents] : everythingIn(folder)) left.insert(name);
        EXPECT_EQ(left, keptAside);
    }
}

// The repair removes only a leftover of its own: a file of the user's named as one is none of the game's,
// even one that ends in digits as the game's own do.
TEST_F(SettingsStoreAtTheStart, AFileOfTheUsersNamedLikeTheRepairsOwnIsLeftAsItWas) {
    const std::string folder = writable.path("damaged");
    makeDamagedStore(folder);
    struct stat status {};
    ASSERT_EQ(stat(folder.c_str(), &status), 0);
    const std::map<std::string, std::string> users{
        {"settings.db.part-Ab12Cd", "a note of the user's"},
        // The number of another entry, which no file of the game's can have.
        {fmt::format("settings.db.part-{}", status.st_ino), "another note of the user's"}};
    for (const auto& [name, contents] : users) std::ofstream(folder + "/" + name) << contents;
    messages.clear();
    restart();
    EXPECT_THAT(messages, ElementsAre(HasSubstr(kSalvaged)));
    context.reset();
    auto entries = everythingIn(folder);
    for (const auto& [name, contents] : users) EXPECT_TRUE(entries[name] == contents) << name;
}

// As a full disk, a kill, or an older game left it: the rows were never taken over; or another program's file
// stands in its place, which the new store keeps aside. A newer kept file that yields none is passed over for
// an older one that does.
TEST_F(SettingsStoreAtTheStart, AStoreMissingOrEmptyIsRescuedFromTheNewestKeptFileThatHoldsRows) {
    const std::string kept = writable.path("kept");
    makeDamagedStore(kept);
    const Values repaired = repairedCopyOf(kept);
    const struct {
        const char* left;
        std::function<void(const std::string& file)> leave;
        bool isKeptAside;
    } stores[] = {
        {"missing", [](const std::string&) {}, false},
        {"empty", [](const std::string& file) { std::ofstream{file}; }, false},
        {"without rows", [](const std::string& file) { queryIn(file, "CREATE TABLE settings (key, value)"); },
         false},
        {"another program's file",
         [](const std::string& file) {
             queryIn(file, "CREATE TABLE notes (body); INSERT INTO notes VALUES (1)");
         },
         true},
    };
    // Of the game's, where it could be read.
    const std::string rows =
        "PRAGMA journal_mode = WAL; CREATE TABLE settings (key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID;"
        "INSERT INTO settings VALUES ('state', '9')";
    const struct {
        const char* newer;
        std::function<void(const std::string& file)> keep;
    } newerOnes[] = {
        {"none newer", [](const std::string&) {}},
        {"a newer one of garbage",
         [](const std::string& file) { std::ofstream(file) << "nothing could be read of it"; }},
        {"a newer one of another program's",
         [](const std::string& file) {
             queryIn(file, "CREATE TABLE notes (body); INSERT INTO notes VALUES ('theirs')");
         }},
        {"a newer one whose log is a pipe",
         [&](const std::string& file) {
             queryIn(file, rows);
             ASSERT_EQ(mkfifo((file + "-wal").c_str(), 0600), 0);
         }},
        {"a newer one whose log is a folder",
         [&](const std::string& file) {
             queryIn(file, rows);
             ASSERT_EQ(mkdir((file + "-wal").c_str(), 0700), 0);
         }},
    };
    for (const auto& [left, leave, isKeptAside] : stores) {
        for (const auto& [newer, keep] : newerOnes) {
            SCOPED_TRACE(fmt::format("{}, {}", left, newer));
            const std::string folder = writable.path(fmt::format("{}, {}", left, newer));
            const std::string older = folder + "/settings.db.damaged";
            fs::create_directories(folder);
            fs::copy_file(kept + "/settings.db", older);
            fs::copy_file(kept + "/settings.db-wal", older + "-wal");
            // Newer by the time that its name was given.
            std::this_thread::sleep_for(20ms);
            keep(folder + "/settings.db.damaged-2");
            leave(folder + "/settings.db");
            options.writablePath = folder;
            messages.clear();
            log.clear();
            restart();
            EXPECT_THAT(messages, ElementsAre(HasSubstr(kRescued)));
            EXPECT_THAT(log.faults(), Contains(naming(older)));
            EXPECT_EQ(store().getInt("late"), 2);
            context.reset();
            EXPECT_TRUE(savedIn(folder + "/settings.db") == repaired);
            EXPECT_EQ(fs::exists(folder + "/settings.db.foreign"), isKeptAside);
            // Once taken over, they are not read again.
            messages.clear();
            restart();
            saveFrame("state", 7);
            restart();
            EXPECT_EQ(store().getInt("state"), 7);
            EXPECT_THAT(messages, IsEmpty());
        }
    }
}

TEST_F(SettingsStoreAtTheStart,
       AStoreMissingBesideKeptFilesOfWhichNoneCanBeReadIsStartedAnewAndThePlayerTold) {
    const std::string first = writable.path("settings.db.damaged");
    const std::string second = writable.path("settings.db.damaged-2");
    std::ofstream(first) << "nothing could be read of it";
    queryIn(second, "CREATE TABLE notes (body); INSERT INTO notes VALUES ('theirs')");
    restart();
    EXPECT_THAT(messages, ElementsAre(HasSubstr("kept under other names could not be read")));
    EXPECT_THAT(log.faults(), Contains(AllOf(naming(first), HasSubstr(second))));
    saveFrame("state", 3);
    restart();
    EXPECT_EQ(store().getInt("state"), 3);
    EXPECT_THAT(messages, ElementsAre(HasSubstr("kept under other names could not be read")));
}

TEST_F(SettingsStoreAtTheStart, ADamagedStoreInTheOlderRollbackModeIsKeptAsideAsItWasFound) {
    for (int key = 0; key < 300; ++key) store().setString(fmt::format("k{:03}", key), std::string(100, 'v'));
    context.reset();
    EXPECT_EQ(query("PRAGMA journal_mode = DELETE"), "delete");
    overwritePage(path(), SettingsStoreAtTheStart::middlePageOf(path()));
    const std::string found = writable.read("settings.db");

    restart();
    EXPECT_THAT(messages, ElementsAre(HasSubstr(kSalvaged)));
    context.reset();
    const auto entries = everythingIn(writable.path());
    EXPECT_EQ(entries.size(), 2);
    EXPECT_TRUE(entries.at("settings.db.damaged") == found);
    EXPECT_GT(savedIn(path()).size(), 200);
}

// A writer killed in mid-commit leaves pages of the file overwritten, and what they held in the journal
// beside it. That is no damage: every committed row is still there, once the journal is rolled back.
TEST_F(SettingsStoreAtTheStart, AStoreLeftInMidCommitInTheOlderRollbackModeKeepsEveryCommittedRow) {
    const Values committed = leaveInMidCommit();
    const std::string value = committed.begin()->second;
    ASSERT_TRUE(writable.has("settings.db-journal"));
    ASSERT_GT(fs::file_size(path() + "-journal"), 0);
    const std::string found = writable.read("settings.db");
    const std::string journal = writable.read("settings.db-journal");
    {
        const TempFolder elsewhere;
        fs::copy_file(path(), elsewhere.path("settings.db"));
        fs::copy_file(path() + "-journal", elsewhere.path("settings.db-journal"));
        ASSERT_EQ(queryIn(elsewhere.path("settings.db"),
                          fmt::format("SELECT count(*) || ' of ' || sum(value = '{}') FROM settings", value)),
                  "3000 of 3000")
            << "as any program that writes it reads it";
    }

    // Read before it is taken, it stays as it was.
    EXPECT_TRUE(savedIn(path()) == committed);
    EXPECT_TRUE(writable.read("settings.db") == found);
    EXPECT_TRUE(writable.read("settings.db-journal") == journal);

    restart();
    EXPECT_THAT(messages, IsEmpty());
    EXPECT_EQ(std::ranges::count_if(
                  committed, [](const auto& row) { return store().getString(row.first) != row.second; }),
              0);
    context.reset();
    EXPECT_FALSE(writable.has("settings.db-journal"));
    EXPECT_FALSE(writable.has("settings.db.damaged"));
    EXPECT_TRUE(savedIn(path()) == committed);
}

// A link is set aside, never what it leads to, even where that holds a settings table among its own; a file
// is set aside as it was. Nothing is made beside either.
TEST_F(SettingsStoreAtTheStart, AnotherProgramsFileInTheStoresPlaceIsLeftAsItWas) {
    const TempFolder elsewhere;
    const std::string theirs = elsewhere.path("notes.db");
    const std::string notes = "CREATE TABLE notes (body); INSERT INTO notes VALUES ('mine');";
    queryIn(theirs, notes);
    // Each would be remade or turned to the game's mode, if it were taken.
    const std::string withTheGames = elsewhere.path("with-the-games.db");
    makeStore(withTheGames, {{"state", "7"}}, notes);
    const std::string withKeysAndValues = elsewhere.path("with-keys-and-values.db");
    queryIn(withKeysAndValues,
            notes + "CREATE TABLE settings (key, value); INSERT INTO settings VALUES ('state', '7')");
    const struct {
        const char* file;
        std::function<void(const std::string& file)> put;
        const char* keptAs;
    } cases[] = {
        {"a link to another program's database",
         [&](const std::string& file) { fs::create_symlink(theirs, file); }, "a link to "},
        {"a link to another program's file with the game's settings table among its own",
         [&](const std::string& file) { fs::create_symlink(withTheGames, file); }, "a link to "},
        {"a link to another program's file with a settings table of keys and values among its own",
         [&](const std::string& file) { fs::create_symlink(withKeysAndValues, file); }, "a link to "},
        {"another program's table alone",
         [](const std::string& file) {
             queryIn(file, "CREATE TABLE notes (body); INSERT INTO notes VALUES ('state')");
         },
         "SQLite"},
        {"a settings table of other columns",
         [](const std::string& file) {
             queryIn(
                 file,
                 "CREATE TABLE settings (id INTEGER, theme TEXT); INSERT INTO settings VALUES (1, 'dark')");
         },
         "SQLite"},
    };
    const auto before = everythingIn(elsewhere.path());
    for (const auto& [file, put, keptAs] : cases) {
        SCOPED_TRACE(file);
        const std::string folder = writable.path(file);
        fs::create_directories(folder);
        put(folder + "/settings.db");
        const auto found = everythingIn(folder).at("settings.db");
        options.writablePath = folder;
        messages.clear();
        log.clear();
        restart();
        EXPECT_THAT(messages, ElementsAre(HasSubstr(kNotTheGames)));
        EXPECT_THAT(log.faults(),
                    ElementsAre(HasSubstr("another program's"),
                                HasSubstr("kept as it was as " + folder + "/settings.db.foreign")));
        EXPECT_EQ(store().getInt("state", -1), -1);
        saveFrame("state", 2);
        restart();
        EXPECT_EQ(store().getInt("state"), 2);
        context.reset();

        auto entries = everythingIn(folder);
        EXPECT_EQ(entries.size(), 2);
        EXPECT_TRUE(entries["settings.db.foreign"] == found);
        EXPECT_THAT(entries["settings.db.foreign"], testing::StartsWith(keptAs));
        EXPECT_TRUE(everythingIn(elsewhere.path()) == before);
    }
}

// Whatever a tool added to the player's store, and whatever SQLite keeps in it of its own, the rows are the
// player's. They are kept where they are, and so is all of the file that is not the game's table.
TEST_F(SettingsStoreAtTheStart, ThePlayersStoreStaysTheirsWhateverElseItHolds) {
    const std::string players =
        "CREATE TABLE settings (key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID;"
        "INSERT INTO settings VALUES ('state', '1');";
    const TempFolder elsewhere;
    const std::string analysed = elsewhere.path("analysed.db");
    queryIn(analysed, players + "ANALYZE");
    ASSERT_EQ(queryIn(analysed, "SELECT group_concat(name) FROM sqlite_schema WHERE name <> 'settings'"),
              "sqlite_stat1");
    const struct {
        const char* added;
        std::function<void(const std::string& file)> put;
        bool hasNotes;
    } cases[] = {
        {"a table of a tool's own",
         [&](const std::string& file) {
             queryIn(file, players + "CREATE TABLE notes (body); INSERT INTO notes VALUES ('theirs')");
         },
         true},
        {"a table that counts its rows in SQLite's own",
         [&](const std::string& file) {
             queryIn(file, players +
                               "CREATE TABLE notes (id INTEGER PRIMARY KEY AUTOINCREMENT, body);"
                               "INSERT INTO notes (body) VALUES ('theirs')");
         },
         true},
        {"SQLite's analysis beside a tool's table",
         [&](const std::string& file) {
             queryIn(file, players +
                               "CREATE TABLE notes (body); CREATE INDEX bodies ON notes (body);"
                               "INSERT INTO notes VALUES ('theirs'); ANALYZE");
         },
         true},
        // Then the table is made the game's.
        {"a view over a tool's table",
         [](const std::string& file) {
             queryIn(
                 file,
                 "CREATE TABLE notes (key, value, body); INSERT INTO notes VALUES ('state', '1', 'theirs');"
                 "CREATE VIEW settings AS SELECT key, value FROM notes");
         },
         true},
        {"a link to the player's store, analysed",
         [&](const std::string& file) { fs::create_symlink(analysed, file); }, false},
    };
    for (const auto& [added, put, hasNotes] : cases) {
        SCOPED_TRACE(added);
        const std::string folder = writable.path(added);
        const std::string file = folder + "/settings.db";
        fs::create_directories(folder);
        put(file);
        const fs::path real = fs::canonical(file);
        options.writablePath = folder;
        messages.clear();
        log.clear();
        restart();
        EXPECT_EQ(store().getInt("state", -1), 1);
        saveFrame("door", 2);
        restart();
        EXPECT_EQ((std::vector{store().getInt("state", -1), store().getInt("door", -1)}),
                  (std::vector{1, 2}));
        EXPECT_THAT(messages, IsEmpty());
        EXPECT_THAT(log.faults(), Each(AllOf(Not(HasSubstr("another program")), Not(HasSubstr(".foreign")))));
        context.reset();

        EXPECT_FALSE(everythingIn(folder).contains("settings.db.foreign"));
        EXPECT_EQ(fs::canonical(file), real);
        EXPECT_EQ(savedIn(file, "door"), 2);
        EXPECT_EQ(queryIn(file, "SELECT group_concat(type) FROM sqlite_schema WHERE name = 'settings'"),
                  "table");
        if (hasNotes) {
            EXPECT_EQ(queryIn(file, "SELECT group_concat(body) FROM notes"), "theirs");
        }
    }
}

// The store's lock is the guard where the game's own lock can't be kept, and a game that can't take its store
// must not run: its moves could never be saved.
TEST_F(SettingsStoreAtTheStart, AStoreHeldByAnotherProgramIsNeitherReadNorWritten) {
    sqlite3* other = holdBeforeTheStart(0.5);
    const auto before = everythingIn(writable.path());

    restart();
    EXPECT_TRUE(store().isHeldElsewhere());
    EXPECT_THAT(messages, ElementsAre(HasSubstr(kHeldElsewhere)));
    EXPECT_EQ(store().getInt("state", -1), -1);
    saveFrame("state", 2);
    step(60);
    context.reset();
    EXPECT_EQ(everythingIn(writable.path()), before);
    sqlite3_close(other);
}

TEST_F(SettingsStoreAtTheStart, AStoreThatAnotherProgramLetsGoWhileTheStartWaitsIsTaken) {
    sqlite3* other = holdBeforeTheStart(10);
    const std::jthread lettingGo([other] {
        std::this_thread::sleep_for(300ms);
        sqlite3_close(other);
    });

    restart();
    EXPECT_FALSE(store().isHeldElsewhere());
    EXPECT_EQ(store().getInt("state"), 1);
    saveFrame("state", 2);
    EXPECT_THAT(messages, IsEmpty());
    EXPECT_EQ(onDisk("state"), 2);
}

// Opening one would wait for a writer that never comes. Each start must end by itself.
TEST_F(SettingsStoreAtTheStart, APipeOrAFolderAmongTheStoresFilesIsNeverOpened) {
    const struct {
        const char* name;
        bool isFolder;
        // Then the store itself is missing, and the game plays and saves as on a new machine.
        bool isBeside;
    } cases[] = {
        {"settings.db", false, false},          {"settings.db-wal", false, false},
        {"settings.db-journal", false, false},  {"settings.db", true, false},
        {"settings.db.part-left", false, true}, {"settings.db.damaged-wal", false, true},
    };
    for (const auto& [name, isFolder, isBeside] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", isFolder ? "a folder at" : "a pipe at", name));
        const std::string folder = writable.path(fmt::format("{}{}", name, isFolder ? " folder" : ""));
        startWith(folder, {{"state", 1}});
        context.reset();
        if (isBeside || std::string_view(name) == "settings.db") fs::remove(folder + "/settings.db");
        if (isBeside) std::ofstream(folder + "/settings.db.damaged") << "kept by an earlier start";
        const std::string odd = folder + "/" + name;
        ASSERT_EQ(isFolder ? mkdir(odd.c_str(), 0700) : mkfifo(odd.c_str(), 0600), 0);

        const bool hasEnded = inAProcessOfItsOwn(
                                  [&] {
                                      restart();
                                      saveFrame("state", 2);
                                      context.reset();
                                  },
                                  10s) == std::nullopt;
        EXPECT_TRUE(hasEnded);
        if (!hasEnded) continue;
        messages.clear();
        restart();
        EXPECT_EQ(store().getInt("state", -1), isBeside ? 2 : -1);
        const testing::Matcher<std::vector<std::string>> told =
            isBeside ? testing::Matcher<std::vector<std::string>>(IsEmpty())
                     : ElementsAre(HasSubstr(kNotRead));
        EXPECT_THAT(messages, told);
        context.reset();
        EXPECT_EQ(fs::symlink_status(odd).type(), isFolder ? fs::file_type::directory : fs::file_type::fifo);
    }
}

// The same attack on a store left by an earlier game: its log is there from the start.
TEST_F(SettingsStoreAtTheStart, AStoreLeftByAKilledGameIsHeldWithoutAnIndexBesideIt) {
    saveFrame("state", 1);
    context.reset();
    awaitKill(startCopy([] { saveFrame("late", 2); }));
    ASSERT_TRUE(writable.has("settings.db-wal"));
    restart();
    saveFrame("state", 3);
    EXPECT_FALSE(writable.has("settings.db-shm"));
    EXPECT_EQ((std::vector{store().getInt("late"), onDisk("state")}), (std::vector{2, 3}));
}

// Damage that stops a read part of the way is read past from the other end.
TEST_F(SettingsStoreAtTheStart, RowsPastADamagedPageAreKeptFromTheNewestEnd) {
    constexpr int kRows = 400;
    for (int key = 0; key < kRows; ++key)
        store().setString(fmt::format("k{:03}", key), std::string(100, 'v'));
    context.reset();
    const int pages = std::stoi(query("PRAGMA page_count"));
    overwritePage(path(), pages / 2, '\0');

    restart();
    EXPECT_THAT(messages, ElementsAre(HasSubstr(kSalvaged)));
    EXPECT_EQ(store().getString("k000").size(), 100);
    EXPECT_EQ(store().getString(fmt::format("k{:03}", kRows - 1)).size(), 100);
    context.reset();
    const std::size_t kept = savedIn(path()).size();
    EXPECT_LT(kept, kRows);
    EXPECT_GT(kept, kRows * 3 / 4);
}

// The player's store is taken, never replaced: the rows rescued from a kept file go into it, and the tables
// that a tool added to it stay.
TEST_F(SettingsStoreAtTheStart, ARescueOverAnEmptyStoreWritesIntoItAndKeepsAToolsTables) {
    const std::string tools = "CREATE TABLE notes (body); INSERT INTO notes VALUES ('theirs');";
    const struct {
        const char* left;
        std::function<void(const std::string& file)> leave;
    } cases[] = {
        {"the game's table without rows, beside a tool's",
         [&](const std::string& file) { makeStore(file, {}, tools); }},
        {"a table of keys and values without rows, beside a tool's",
         [&](const std::string& file) { queryIn(file, "CREATE TABLE settings (key, value);" + tools); }},
    };
    const Values kept{{"bag", "2"}, {"state", "5"}};
    for (const auto& [left, leave] : cases) {
        SCOPED_TRACE(left);
        const std::string folder = writable.path(left);
        const std::string file = folder + "/settings.db";
        fs::create_directories(folder);
        leave(file);
        makeStore(file + ".damaged", kept);
        const std::string keptAsFound = contentsOf(file + ".damaged");
        const auto identity = identityOf(file);
        context.reset();
        options.writablePath = folder;
        messages.clear();
        restart();
        EXPECT_THAT(messages, ElementsAre(HasSubstr(kRescued)));
        EXPECT_EQ(store().getInt("state"), 5);
        context.reset();

        EXPECT_TRUE(identityOf(file) == identity) << "The player's store was replaced";
        EXPECT_TRUE(savedIn(file) == kept);
        EXPECT_EQ(queryIn(file, "SELECT group_concat(body) FROM notes"), "theirs");
        EXPECT_TRUE(contentsOf(file + ".damaged") == keptAsFound);
        EXPECT_EQ(namesIn(folder), (std::set<std::string>{"settings.db", "settings.db.damaged"}));
    }
}

// Kept files carry the game's own order, the highest number the newest, whatever has been done to their
// times.
TEST_F(SettingsStoreAtTheStart, TheRescueTakesTheKeptFileOfTheHighestNumberWhateverTheirTimes) {
    const std::vector<std::string> kept{"settings.db.damaged", "settings.db.damaged-2",
                                        "settings.db.damaged-3"};
    // Each a moment after the one before, so that the oldest kept file ends with the newest time.
    const auto newestFirst = [&](const std::string& folder,
                                 const std::function<void(const std::string&)>& change) {
        for (auto name = kept.rbegin(); name != kept.rend(); ++name) {
            std::this_thread::sleep_for(20ms);
            change(folder + "/" + *name);
        }
    };
    const struct {
        const char* times;
        std::function<void(const std::string& folder)> change;
    } cases[] = {
        {"as the game kept them", [](const std::string&) {}},
        {"their modes changed, the newest first",
         [&](const std::string& folder) {
             newestFirst(folder, [](const std::string& file) {
                 fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
             });
         }},
        {"touched, the newest first",
         [&](const std::string& folder) {
             newestFirst(folder,
                         [](const std::string& file) { utimensat(AT_FDCWD, file.c_str(), nullptr, 0); });
         }},
        {"given a second name for a moment, the newest first",
         [&](const std::string& folder) {
             newestFirst(folder, [](const std::string& file) {
                 fs::create_hard_link(file, file + " linked");
                 fs::remove(file + " linked");
             });
         }},
        {"restored from a backup, the newest first",
         [&](const std::string& folder) {
             const std::string backup = folder + " backup";
             fs::rename(folder, backup);
             fs::create_directories(folder);
             newestFirst(folder, [&](const std::string& file) {
                 fs::copy_file(backup + "/" + fs::path(file).filename().string(), file);
             });
         }},
    };
    for (const auto& [times, change] : cases) {
        SCOPED_TRACE(times);
        const std::string folder = writable.path(times);
        fs::create_directories(folder);
        for (std::size_t number = 1; number <= kept.size(); ++number) {
            std::this_thread::sleep_for(20ms);
            makeStore(folder + "/" + kept[number - 1], {{"state", std::to_string(number)}});
        }
        change(folder);
        context.reset();
        options.writablePath = folder;
        messages.clear();
        log.clear();
        restart();
        EXPECT_EQ(store().getInt("state"), 3);
        EXPECT_THAT(messages, ElementsAre(HasSubstr(kRescued)));
        EXPECT_THAT(log.faults(), Contains(naming(folder + "/settings.db.damaged-3")));
    }
}

// A new kept file takes the number after the highest, never a lower free one, which would pass for older.
TEST_F(SettingsStoreAtTheStart, ANewKeptFileTakesTheNumberAfterTheHighest) {
    const auto garbage = [](const std::string& file) {
        std::ofstream(file) << "this is no database, but it is long enough to be taken for one: " << file;
    };
    const auto othersFile = [](const std::string& file) {
        queryIn(file, fmt::format("CREATE TABLE notes (body); INSERT INTO notes VALUES ('{}')",
                                  fs::path(file).filename().string()));
    };
    const struct {
        const char* found;
        const char* ending;
        std::function<void(const std::string& file)> make;
        bool isInPlay;
        std::vector<int> standing;
    } cases[] = {
        {"a damaged store at the start", ".damaged", garbage, false, {1, 3}},
        {"another program's file at the start", ".foreign", othersFile, false, {1, 3}},
        {"another program's file put in place in play", ".foreign", othersFile, true, {1, 3}},
        {"a damaged store at the start, beside kept files far apart", ".damaged", garbage, false, {2, 100}},
        {"another program's file put in place in play, beside kept files far apart",
         ".foreign",
         othersFile,
         true,
         {2, 100}},
    };
    for (const auto& [found, ending, make, isInPlay, standing] : cases) {
        SCOPED_TRACE(found);
        const std::string folder = writable.path(found);
        const std::string file = folder + "/settings.db";
        const auto keptName = [&](int number) {
            return number == 1 ? file + ending : fmt::format("{}{}-{}", file, ending, number);
        };
        fs::create_directories(folder);
        for (const int number : standing) make(keptName(number));
        // Names that the game never gives count for nothing.
        for (const char* name : {"-0900", "-900.bak", "-1"}) make(file + ending + name);
        if (isInPlay) startWith(folder, {{"state", 1}});
        make(file + ".new");
        const std::string put = contentsOf(file + ".new");
        fs::rename(file + ".new", file);
        if (isInPlay) {
            saveFrame("state", 2);
        } else {
            context.reset();
            options.writablePath = folder;
            restart();
        }
        context.reset();
        for (int number = 1; number <= standing.back(); ++number)
            EXPECT_EQ(fs::exists(keptName(number)), std::ranges::count(standing, number) == 1) << number;
        EXPECT_TRUE(contentsOf(keptName(standing.back() + 1)) == put);
    }
}

// The player may have removed the older kept files: the rest are found wherever their numbers lie. Only names
// of the game's own numbering count.
TEST_F(SettingsStoreAtTheStart, TheRescueFindsTheHighestKeptFileHoweverFarItsNumberLies) {
    const struct {
        const char* kept;
        // Each holds its place in the list, from 1, as its state.
        std::vector<std::string> names;
        int state;
    } cases[] = {
        {"one alone, far past the first", {"settings.db.damaged-70"}, 1},
        {"two far apart", {"settings.db.damaged-2", "settings.db.damaged-100"}, 2},
        {"none of the game's numbering",
         {"settings.db.damaged-070", "settings.db.damaged-1", "settings.db.damaged-0",
          "settings.db.damaged-+5", "settings.db.damaged--5", "settings.db.damaged-5.",
          "settings.db.damaged-2-wal", "settings.db.damaged-99999999999999999999", "settings.db.damagedx"},
         -1},
    };
    for (const auto& [kept, names, state] : cases) {
        SCOPED_TRACE(kept);
        const std::string folder = writable.path(kept);
        fs::create_directories(folder);
        for (std::size_t number = 1; number <= names.size(); ++number)
            makeStore(folder + "/" + names[number - 1], {{"state", std::to_string(number)}});
        context.reset();
        options.writablePath = folder;
        messages.clear();
        restart();
        EXPECT_EQ(store().getInt("state", -1), state);
        EXPECT_EQ(messages.size(), state > 0 ? 1 : 0);
    }
}

// A tool's file put in the store's place in play, with the rollback journal of a save that the tool had cut
// short, is kept with its journal, so that its save can still be rolled back: only the game's own log goes.
TEST_F(SettingsStoreAtTheStart, AToolsFilePutInPlaceInPlayIsKeptWithItsRollbackJournal) {
    const std::string tools = writable.path("tools");
    options.writablePath = tools;
    restart();
    const Values committed = leaveInMidCommit();
    const std::string found = contentsOf(tools + "/settings.db");
    const std::string journal = contentsOf(tools + "/settings.db-journal");
    const std::string folder = writable.path("game");
    const std::string file = folder + "/settings.db";
    startWith(folder, {{"old", 1}});
    saveFrame("new", 2);
    fs::rename(tools + "/settings.db-journal", file + "-journal");
    fs::rename(tools + "/settings.db", file);
    saveFrame("later", 3);
    EXPECT_THAT(log.faults(), Contains(HasSubstr("kept as it was as " + file + ".foreign")));
    context.reset();
    EXPECT_TRUE(contentsOf(file + ".foreign") == found);
    EXPECT_TRUE(contentsOf(file + ".foreign-journal") == journal);
    EXPECT_TRUE(savedIn(file + ".foreign") == committed);
    EXPECT_TRUE(savedIn(file) == (Values{{"later", "3"}, {"new", "2"}, {"old", "1"}}));
}

// A store of which nothing can be read, beside kept files that hold rows, is rescued at the first start, as a
// missing one is: the newest kept file that yields rows holds the player's latest progress.
TEST_F(SettingsStoreAtTheStart, AStoreDamagedPastReadingIsRescuedAtOnceFromTheNewestKeptFileThatHoldsRows) {
    const struct {
        const char* newest;
        std::function<void(const std::string& file)> keep;
        int state;
    } cases[] = {
        {"a newest kept file that holds rows",
         [](const std::string& file) {
             makeStore(file, {{"state", "2"}});
         },
         2},
        {"a newest kept file of garbage",
         [](const std::string& file) { std::ofstream(file) << "nothing could be read of it"; }, 1},
    };
    for (const auto& [newest, keep, state] : cases) {
        SCOPED_TRACE(newest);
        const std::string folder = writable.path(newest);
        const std::string file = folder + "/settings.db";
        fs::create_directories(folder);
        makeStore(file + ".damaged", {{"state", "1"}});
        keep(file + ".damaged-2");
        // The table's pages lost: only the schema is left.
        makeStore(file, {{"state", "9"}, {"bag", "1"}});
        for (int page = 1; page < static_cast<int>(fs::file_size(file) / kPageBytes); ++page)
            overwritePage(file, page);
        std::string answer;
        ASSERT_NE(execute(fmt::format("file:{}?immutable=1", file), "SELECT count(*) FROM settings", answer),
                  SQLITE_OK);
        const std::string found = contentsOf(file);
        context.reset();
        options.writablePath = folder;
        messages.clear();
        log.clear();
        restart();
        EXPECT_EQ(store().getInt("state"), state);
        EXPECT_THAT(messages, ElementsAre(kRestoredFromKept));
        EXPECT_THAT(log.faults(), Contains(naming(file + ".damaged-3")));
        context.reset();

        EXPECT_TRUE(contentsOf(file + ".damaged-3") == found);
        EXPECT_TRUE(savedIn(file) == (Values{{"state", std::to_string(state)}}));
        messages.clear();
        restart();
        EXPECT_EQ(store().getInt("state"), state);
        EXPECT_THAT(messages, IsEmpty());
    }
}

// Kept files are looked up by their names, so a data folder that can be entered but not listed still yields
// them.
TEST_F(SettingsStoreAtTheStart, AStoreMissingInAFolderThatCannotBeListedIsRescuedFromItsKeptFiles) {
    const struct {
        const char* kept;
        std::vector<std::string> names;
    } cases[] = {
        {"one kept file", {"settings.db.damaged"}},
        {"two kept files", {"settings.db.damaged", "settings.db.damaged-2"}},
    };
    for (const auto& [kept, names] : cases) {
        SCOPED_TRACE(kept);
        const std::string folder = writable.path(kept);
        fs::create_directories(folder);
        for (std::size_t number = 1; number <= names.size(); ++number)
            makeStore(folder + "/" + names[number - 1], {{"state", std::to_string(number)}});
        fs::permissions(folder, fs::perms::owner_write | fs::perms::owner_exec);
        context.reset();
        options.writablePath = folder;
        messages.clear();
        checkedInAProcessOfItsOwn(
            [&] {
                becomeAPlayer();
                ASSERT_EQ(opendir(folder.c_str()), nullptr) << "The folder can still be listed";
                restart();
                EXPECT_EQ(store().getInt("state"), static_cast<int>(names.size()));
                EXPECT_THAT(messages, ElementsAre(HasSubstr(kRescued)));
                context.reset();
            },
            30s);
        fs::permissions(folder, fs::perms::owner_all);
        EXPECT_TRUE(savedIn(folder + "/settings.db") == (Values{{"state", std::to_string(names.size())}}));
    }
}

// However the temporary folder is set, reading a store in mid-commit makes nothing outside the data folder,
// nor in the folder that the game was started in, and leaves nothing of its own behind.
TEST_F(SettingsStoreAtTheStart, AStoreLeftInMidCommitIsReadWithoutWritingOutsideTheDataFolder) {
    const TempFolder outside;
    const std::string current = outside.path("started in");
    fs::create_directories(current);
    const struct {
        const char* temporary;
        std::function<void(const std::string& path)> make;
    } cases[] = {
        {"an empty folder", [](const std::string& path) { fs::create_directories(path); }},
        {"a folder that is missing", [](const std::string&) {}},
        {"a plain file", [](const std::string& path) { std::ofstream(path) << "a note"; }},
    };
    for (const auto& [temporary, make] : cases) {
        SCOPED_TRACE(temporary);
        context.reset();
        options.writablePath = writable.path(temporary);
        restart();
        const Values committed = leaveInMidCommit();
        const std::string folder = outside.path(temporary);
        make(folder);
        std::vector<std::string> watched{outside.path(), current};
        if (fs::is_directory(folder)) watched.push_back(folder);
        messages.clear();
        {
            const Surroundings surroundings(folder, current);
            const NewEntries made(watched);
            restart();
            EXPECT_THAT(made.seen(), IsEmpty());
        }
        EXPECT_THAT(messages, IsEmpty());
        EXPECT_EQ(std::ranges::count_if(
                      committed, [](const auto& row) { return store().getString(row.first) != row.second; }),
                  0);
        context.reset();
        EXPECT_EQ(namesIn(options.writablePath), std::set<std::string>{"settings.db"});
    }
}

// A kill while the start read its copy of a store leaves the copy behind, named after its own inode, with its
// journal. The next start sweeps both away, and leaves a file of the user's of a like name.
TEST_F(SettingsStoreAtTheStart, ACopyLeftByAKilledStartIsSweptAwayByTheNext) {
    const struct {
        const char* left;
        bool isInMidCommit;
        bool isTheGames;
    } cases[] = {
        {"beside the store still in mid-commit", true, true},
        {"beside a sound store", false, true},
        {"a file of the user's named like one", false, false},
    };
    for (const auto& [left, isInMidCommit, isTheGames] : cases) {
        SCOPED_TRACE(left);
        context.reset();
        options.writablePath = writable.path(left);
        const std::string file = options.writablePath + "/settings.db";
        restart();
        Values committed{{"state", "1"}};
        if (isInMidCommit) {
            committed = leaveInMidCommit();
        } else {
            saveFrame("state", 1);
            context.reset();
        }
        const std::string made = file + ".part-new";
        fs::copy_file(file, made);
        struct stat status {};
        // The number of another entry, which no copy of the game's can have.
        ASSERT_EQ(stat((isTheGames ? made : options.writablePath).c_str(), &status), 0);
        const std::string copy = fmt::format("{}.part-{}", file, status.st_ino);
        fs::rename(made, copy);
        if (fs::exists(file + "-journal")) {
            fs::copy_file(file + "-journal", copy + "-journal");
        } else {
            std::ofstream(copy + "-journal") << "what SQLite kept beside the copy";
        }
        messages.clear();
        restart();
        EXPECT_THAT(messages, IsEmpty());
        EXPECT_EQ(std::ranges::count_if(
                      committed, [](const auto& row) { return store().getString(row.first) != row.second; }),
                  0);
        context.reset();
        EXPECT_EQ(fs::exists(copy), !isTheGames);
        EXPECT_EQ(fs::exists(copy + "-journal"), !isTheGames);
    }
}

// A name in the way of the copy of a store in mid-commit, beside the part that the copy is made in, is never
// followed: a file of the user's elsewhere that is linked there stays as it was. Without the folder held the
// store is not read and nothing is written; the game that holds its folder reads the store as SQLite would.
TEST_F(SettingsStoreAtTheStart, ALinkInTheWayOfTheCopyOfAStoreInMidCommitIsNeverFollowed) {
    const UsersFile users(std::string(42 * 1024, 'u'));
    for (const bool isFolderHeld : {false, true}) {
        SCOPED_TRACE(isFolderHeld ? "the start of a game that holds its folder"
                                  : "a read without the folder");
        context.reset();
        options.writablePath = writable.path(isFolderHeld ? "held" : "not held");
        restart();
        const Values committed = leaveInMidCommit();
        const std::string file = options.writablePath + "/settings.db";
        const std::string found = contentsOf(file);
        const std::string journal = contentsOf(file + "-journal");
        // A file made now has the number that the next one gets, or one near it, whatever other programs
        // make.
        const int probe = open(options.writablePath.c_str(), O_TMPFILE | O_RDWR, 0600);
        struct stat status {};
        ASSERT_EQ(fstat(probe, &status), 0);
        close(probe);
        for (ino_t number = status.st_ino - 256; number < status.st_ino + 2048; ++number) {
            for (const char* ending : {"-journal", "-wal"})
                fs::create_hard_link(users.path, fmt::format("{}.part-{}{}", file, number, ending));
        }
        std::optional<InstanceLock> lock;
        if (isFolderHeld) lock.emplace(options.writablePath);
        options.folderLock = lock ? &*lock : nullptr;
        messages.clear();
        if (isFolderHeld) {
            restart();
            EXPECT_THAT(messages, IsEmpty());
            EXPECT_EQ(
                std::ranges::count_if(
                    committed, [](const auto& row) { return store().getString(row.first) != row.second; }),
                0);
            context.reset();
            EXPECT_TRUE(SettingsStoreAtTheStart::savedIn(file) == committed);
        } else {
            Values values;
            // Refused, where the part took one of the numbers in the way; else read from a copy elsewhere.
            const auto outcome = SettingsDatabase(file).read(values);
            EXPECT_TRUE(outcome == SettingsDatabase::Outcome::Failed || values == committed);
            EXPECT_TRUE(contentsOf(file) == found);
            EXPECT_TRUE(contentsOf(file + "-journal") == journal);
        }
        options.folderLock = nullptr;
        EXPECT_EQ(fs::file_size(users.path), 42 * 1024);
        EXPECT_TRUE(users.contents() == std::string(42 * 1024, 'u'));
        EXPECT_EQ(users.mode(), users.modeAsMade);
    }
}

// A data folder with room for a store in mid-commit and not for its copy: the game that holds the folder
// reads it as SQLite would, rolling the journal back in place; a read without the folder held writes
// nothing, and says why it could not read.
TEST_F(SettingsStoreAtTheStart,
       AStoreInMidCommitWhoseCopyDoesNotFitIsReadInPlaceByTheGameThatHoldsItsFolder) {
    const std::string folder = writable.path("small disk");
    fs::create_directories(folder);
    if (!canTakeMountsOfItsOwn()) GTEST_SKIP() << "this system gives the tests no mounts of their own";
    checkedInAProcessOfItsOwn(
        [&] {
            ASSERT_TRUE(takeMountsOfItsOwn());
            ASSERT_EQ(mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=16m,mode=0700"), 0);
            context.reset();
            options.writablePath = folder;
            restart();
            const Values committed = leaveInMidCommit();
            const std::string file = folder + "/settings.db";
            struct statvfs disk {};
            ASSERT_EQ(statvfs(folder.c_str(), &disk), 0);
            const std::uintmax_t used = (disk.f_blocks - disk.f_bfree) * disk.f_frsize;
            ASSERT_EQ(mount("tmpfs", folder.c_str(), "tmpfs", MS_REMOUNT,
                            fmt::format("size={}", used + 64 * 1024).c_str()),
                      0);
            const std::string found = contentsOf(file);
            const std::string journal = contentsOf(file + "-journal");

            log.clear();
            Values values;
            SettingsDatabase plain(file);
            EXPECT_EQ(plain.read(values), SettingsDatabase::Outcome::Failed);
            EXPECT_THAT(plain.fault(), HasSubstr("No space left on device"));
            EXPECT_TRUE(contentsOf(file) == found);
            EXPECT_TRUE(contentsOf(file + "-journal") == journal);

            InstanceLock lock(folder);
            options.folderLock = &lock;
            messages.clear();
            log.clear();
            restart();
            EXPECT_THAT(messages, IsEmpty());
            EXPECT_THAT(log.faults(), Contains(HasSubstr("No space left on device")));
            EXPECT_THAT(log.faults(), Each(Not(HasSubstr("Input/output error"))));
            EXPECT_EQ(
                std::ranges::count_if(
                    committed, [](const auto& row) { return store().getString(row.first) != row.second; }),
                0);
            context.reset();
            options.folderLock = nullptr;
            EXPECT_FALSE(fs::exists(file + "-journal"));
            EXPECT_TRUE(SettingsStoreAtTheStart::savedIn(file) == committed);
        },
        60s);
}

// SQLite's own temporary files, for the table that the repair of the shape fills and for what a check sorts,
// stay in memory: nothing is made in the system's temporary folder, however it is named.
TEST_F(SettingsStoreAtTheStart, AStoreWhoseTableIsMadeAnewWritesNothingInTheTemporaryFolder) {
    const TempFolder outside;
    for (const char* variable : {"TMPDIR", "SQLITE_TMPDIR"}) {
        SCOPED_TRACE(variable);
        context.reset();
        options.writablePath = writable.path(variable);
        fs::create_directories(options.writablePath);
        const std::string file = options.writablePath + "/settings.db";
        // Far more than SQLite keeps in its cache, with a key that stands twice.
        queryIn(file,
                "CREATE TABLE settings (key, value);"
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 40000)"
                " INSERT INTO settings SELECT printf('k%05d', i), printf('%0100d', i) FROM n;"
                "INSERT INTO settings VALUES ('k00001', 'newest')");
        const std::string temporary = outside.path(variable);
        fs::create_directories(temporary);
        checkedInAProcessOfItsOwn(
            [&] {
                setenv(variable, temporary.c_str(), 1);
                // SQLite looks at the variables as it starts.
                ASSERT_EQ(sqlite3_shutdown(), SQLITE_OK);
                const NewEntries made({temporary});
                restart();
                EXPECT_THAT(made.seen(), IsEmpty());
                EXPECT_EQ(store().getString("k00001"), "newest");
                EXPECT_EQ(store().getString("k40000"), fmt::format("{:0100}", 40000));
                context.reset();
            },
            60s);
        EXPECT_EQ(savedIn(file).size(), 40000);
    }
}

// A kill while a part of the game's stands, in a data folder that can be entered but not listed, leaves it
// for the next start to find and sweep away, with its passing name too where a file can't be made without a
// name.
TEST_F(SettingsStoreAtTheStart, APartLeftByAKillInAFolderThatCannotBeListedIsSweptAwayByTheNextStart) {
    const struct {
        const char* moment;
        std::function<void()> cut;
    } moments[] = {
        {"the copy of a store in mid-commit first read", [] { killAtFirst({SYS_pread64}); }},
        {"a part under its passing name locked, where a file can't be made without a name",
         [] {
             answerFromNowOn({{.call = SYS_openat,
                               .action = SECCOMP_RET_ERRNO | EOPNOTSUPP,
                               .when = {{2, __O_TMPFILE, true}}},
                              {.call = SYS_flock, .action = SECCOMP_RET_KILL_PROCESS}});
         }},
    };
    for (const auto& [moment, cut] : moments) {
        SCOPED_TRACE(moment);
        context.reset();
        options.writablePath = writable.path(moment);
        restart();
        const Values committed = leaveInMidCommit();
        const std::string folder = options.writablePath;
        fs::permissions(folder, fs::perms::owner_write | fs::perms::owner_exec);
        EXPECT_TRUE(inAProcessOfItsOwn(
            [&] {
                becomeAPlayer();
                cut();
                restart();
            },
            30s))
            << "The start never came to that moment";
        // Listed by the test alone, where it can list no more than a player.
        const auto partsIn = [&] {
            fs::permissions(folder, fs::perms::owner_read, fs::perm_options::add);
            std::set<std::string> parts;
            for (const std::string& name : namesIn(folder))
                if (name.starts_with("settings.db.part")) parts.insert(name);
            fs::permissions(folder, fs::perms::owner_read, fs::perm_options::remove);
            return parts;
        };
        EXPECT_THAT(partsIn(), Not(IsEmpty())) << "The kill left no part";
        checkedInAProcessOfItsOwn(
            [&] {
                becomeAPlayer();
                restart();
                EXPECT_EQ(std::ranges::count_if(
                              committed,
                              [](const auto& row) { return store().getString(row.first) != row.second; }),
                          0);
                context.reset();
            },
            30s);
        EXPECT_THAT(partsIn(), IsEmpty());
        fs::permissions(folder, fs::perms::owner_all);
    }
}

// A second name of the live, sound store is no file kept aside: there is nothing to mend or to rescue, and
// nothing is moved.
TEST_F(SettingsStoreAtTheStart, AKeptNameThatIsTheSoundStoreItselfIsNoKeptFile) {
    const struct {
        const char* name;
        Values rows;
    } cases[] = {
        {"settings.db.damaged", {{"state", "1"}}},
        {"settings.db.damaged-2", {{"state", "1"}}},
        {"settings.db.damaged", {}},
    };
    for (const auto& [name, rows] : cases) {
        const std::string store = fmt::format("a store of {} rows named {}", rows.size(), name);
        SCOPED_TRACE(store);
        const std::string folder = writable.path(store);
        const std::string file = folder + "/settings.db";
        const std::string secondName = folder + "/" + name;
        fs::create_directories(folder);
        makeStore(file, rows);
        fs::create_hard_link(file, secondName);
        const auto identity = identityOf(file);
        context.reset();
        options.writablePath = folder;
        messages.clear();
        log.clear();
        restart();
        EXPECT_THAT(messages, IsEmpty());
        EXPECT_THAT(log.faults(), IsEmpty());
        EXPECT_EQ(vaultlark::store().getInt("state", -1), rows.empty() ? -1 : 1);
        EXPECT_TRUE(isLockedFromOutside(file));
        saveFrame("door", 2);
        context.reset();

        EXPECT_EQ(namesIn(folder), (std::set<std::string>{"settings.db", name}));
        EXPECT_TRUE(identityOf(file) == identity && identityOf(secondName) == identity);
        EXPECT_EQ(savedIn(file, "door"), 2);
    }
}

}  // namespace
}  // namespace vaultlark
