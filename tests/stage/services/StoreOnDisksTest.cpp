// The store and the guard of its folder on real disks of other kinds than the system's own: a memory stick or
// a drive shared with another system (exFAT, NTFS), which keeps no modes, or others' rights on every file,
// and has no nameless files and no links; and a disk that can't be written. Each is mounted through FUSE,
// which only root may do: elsewhere the tests are skipped.

#include <fcntl.h>
#include <sys/syscall.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>

#include "LockStates.h"
#include "StoreFixture.h"
#include "SystemCalls.h"
#include "stage/services/InstanceLock.h"
#include "stage/services/PendingFile.h"
#include "stage/services/SettingsStore.h"
#include "support/FuseDisk.h"

namespace vaultlark {

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using State = InstanceLock::State;
using Kind = FuseDisk::Kind;
using testing::AnyOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Eq;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr std::string_view kSalvaged = "What could be read of it has been saved in a new file";
constexpr std::string_view kNotSaved = "Your progress could not be saved";
// What the log says of a lock file that others keep rights on.
constexpr std::string_view kOthersCouldLock = "could lock it too";

class StoreOnDisks : public StoreFixture {
protected:
    // A game's start on the folder, holding that guard; it ends with the context.
    void startOn(const std::string& folder, InstanceLock& lock) {
        context.reset();
        options.writablePath = folder;
        options.folderLock = &lock;
        messages.clear();
        restart();
    }

    void endPlay() {
        context.reset();
        options.folderLock = nullptr;
    }

    // Parts of the game's own under their passing names, as a disk without links has them.
    static std::set<std::string> passingPartsIn(const std::string& folder) {
        static const std::regex kPassingName(R"(settings\.db\.part-new-[0-9a-f]{8})");
        std::set<std::string> parts;
        for (const std::string& name : namesIn(folder))
            if (std::regex_match(name, kPassingName)) parts.insert(name);
        return parts;
    }

    // All that the disk holds, with the kind, mode and contents of each entry.
    static std::map<std::string, std::string> listingOf(const std::string& root) {
        std::map<std::string, std::string> listing;
        const auto describe = [](const fs::path& path) {
            const fs::file_status status = fs::symlink_status(path);
            const auto mode = static_cast<int>(status.permissions() & fs::perms::mask);
            if (fs::is_directory(status)) return fmt::format("a folder of mode {:o}", mode);
            if (fs::is_symlink(status)) return "a link to " + fs::read_symlink(path).string();
            std::ifstream file(path, std::ios::binary);
            return fmt::format("a file of mode {:o} that holds \"{}\"", mode,
                               std::string(std::istreambuf_iterator<char>(file), {}));
        };
        listing["."] = describe(root);
        for (const auto& entry : fs::recursive_directory_iterator(root))
            listing[fs::relative(entry.path(), root).string()] = describe(entry.path());
        return listing;
    }

    // Many rows, as a long game leaves, in the older rollback mode; one page of them the disk lost.
    static void makeDamagedStore(const std::string& folder) {
        constexpr int kPageBytes = 4096;
        fs::create_directories(folder);
        const std::string file = folder + "/settings.db";
        Values rows;
        for (int key = 0; key < 300; ++key) rows.emplace(fmt::format("k{:03}", key), std::string(100, 'v'));
        makeStore(file, rows);
        const auto middle = static_cast<std::streamoff>(fs::file_size(file) / kPageBytes / 2 * kPageBytes);
        std::fstream(file, std::ios::in | std::ios::out | std::ios::binary).seekp(middle)
            << std::string(kPageBytes, '\x55');
    }
};

// A disk that keeps no modes, or others' rights on every file, as a memory stick or a drive shared with
// another system: the lock file there is the player's all the same, taken as it stands, and keeps a second
// start out. The log says that others could lock it too. The game plays there, and saves.
TEST_F(StoreOnDisks, ADiskThatKeepsOthersRightsOnEveryFileHoldsOneGameAndItsSaves) {
    const struct {
        const char* what;
        Kind kind;
        const char* options;
    } disks[] = {
        {"exFAT as it mounts by default, where every file shows 0777", Kind::ExFat, ""},
        {"exFAT mounted with umask=022, where every file shows 0755", Kind::ExFat, "umask=022"},
        {"NTFS as it mounts by default, where every file shows 0777", Kind::Ntfs, ""},
    };
    const struct {
        const char* what;
        std::function<std::string(const FuseDisk& disk, const TempFolder& home)> make;
        // What the store holds of it at the start, or -1.
        int door;
    } folders[] = {
        {"a folder not yet made",
         [](const FuseDisk& disk, const TempFolder&) { return disk.path("new/data"); }, -1},
        {"a folder that holds an earlier game's progress",
         [](const FuseDisk& disk, const TempFolder&) {
             fs::create_directory(disk.path("played"));
             makeStore(disk.path("played/settings.db"), {{"door", "1"}});
             return disk.path("played");
         },
         1},
        // As the data folder in the player's home that leads to a folder on the stick.
        {"a link on the system's disk to a folder on it",
         [](const FuseDisk& disk, const TempFolder& home) {
             fs::create_directory(disk.path("linked"));
             fs::create_directories(home.path("share"));
             fs::create_symlink(disk.path("linked"), home.path("share/vaultlark"));
             return home.path("share/vaultlark");
         },
         -1},
    };
    for (const auto& [disk, kind, mountOptions] : disks) {
        SCOPED_TRACE(disk);
        const FuseDisk stick(kind, mountOptions);
        if (!stick.isMounted()) GTEST_SKIP() << stick.whyNot();
        const TempFolder home;
        for (const auto& [what, make, door] : folders) {
            SCOPED_TRACE(what);
            const std::string folder = make(stick, home);
            log.clear();
            std::optional<InstanceLock> first(std::in_place, folder);
            EXPECT_EQ(first->state(), State::Held);
            EXPECT_THAT(log.faults(), Contains(HasSubstr(kOthersCouldLock)));
            EXPECT_EQ(InstanceLock(folder).state(), State::HeldElsewhere);
            startOn(folder, *first);
            EXPECT_EQ(store().getInt("door", -1), door);
            saveFrame("bag", 2);
            EXPECT_THAT(messages, IsEmpty());
            startOn(folder, *first);
            EXPECT_EQ(store().getInt("bag", -1), 2);
            endPlay();
            first.reset();
            EXPECT_EQ(InstanceLock(folder).state(), State::Held);
            EXPECT_EQ(savedIn(folder + "/settings.db", "bag"), 2);
        }
    }
}

// On a disk without nameless files or links, which keeps the player's modes (exFAT mounted with umask=077),
// a damaged store copied there is repaired as on the system's own disk: the damaged file is kept aside, and
// a sound new file holds what could be read of it.
TEST_F(StoreOnDisks, ADamagedStoreIsRepairedOnADiskWithoutNamelessFilesOrLinks) {
    const FuseDisk stick(Kind::ExFat, "umask=077");
    if (!stick.isMounted()) GTEST_SKIP() << stick.whyNot();
    const std::string damaged = writable.path("damaged");
    makeDamagedStore(damaged);
    const std::string found = writable.read("damaged/settings.db");
    // What the repair makes of it on the system's disk.
    fs::copy(damaged, writable.path("repaired"));
    options.writablePath = writable.path("repaired");
    restart();
    context.reset();
    const Values repaired = savedIn(writable.path("repaired/settings.db"));
    ASSERT_GT(repaired.size(), 0);
    ASSERT_LT(repaired.size(), 300);

    const std::string folder = stick.path("vaultlark");
    fs::copy(damaged, folder);
    InstanceLock lock(folder);
    EXPECT_EQ(lock.state(), State::Held);
    startOn(folder, lock);
    EXPECT_THAT(messages, ElementsAre(HasSubstr(kSalvaged)));
    endPlay();
    EXPECT_EQ(namesIn(folder), (std::set<std::string>{"running.lock", "settings.db", "settings.db.damaged"}));
    EXPECT_TRUE(savedIn(folder + "/settings.db") == repaired);
    std::ifstream kept(folder + "/settings.db.damaged", std::ios::binary);
    EXPECT_TRUE(std::string(std::istreambuf_iterator<char>(kept), {}) == found) << "not kept as it was found";
}

// A new player's first move is saved on a disk without nameless files or links: each part of the game's is
// made under a passing name, and only where nothing stood at it, so nothing of anyone else's that stood
// there could be written into. Any open that would make a file where it finds one is killed here.
TEST_F(StoreOnDisks, ANewPlayersFirstMoveIsSavedOnADiskWithoutNamelessFilesOrLinks) {
    const FuseDisk stick(Kind::ExFat, "umask=077");
    if (!stick.isMounted()) GTEST_SKIP() << stick.whyNot();
    const std::string folder = stick.path("vaultlark");
    // An open that makes a file, or opens one that stands at the name: a part made so, with the game's mode.
    // SQLite opens the files beside a database so too, but with the database's mode, which this disk shows as
    // 0700; and the lock file, whose open never waits on a pipe, is never written into.
    const std::vector<CallAnswer::Condition> madeOverWhatStands{
        {.argument = 2, .value = O_CREAT | O_NOFOLLOW, .mask = O_CREAT | O_NOFOLLOW | O_EXCL | O_NONBLOCK},
        {.argument = 3, .value = 0600, .mask = 07777}};
    EXPECT_EQ(
        inAProcessOfItsOwn(
            [&] {
                answerFromNowOn(
                    {{.call = SYS_openat, .action = SECCOMP_RET_KILL_PROCESS, .when = madeOverWhatStands}});
                InstanceLock lock(folder);
                EXPECT_EQ(lock.state(), State::Held);
                startOn(folder, lock);
                saveFrame("door", 1);
                EXPECT_THAT(messages, IsEmpty());
                EXPECT_THAT(log.faults(), IsEmpty());
                startOn(folder, lock);
                EXPECT_EQ(store().getInt("door", -1), 1);
                endPlay();
                _exit(testing::Test::HasFailure() ? 1 : 0);
            },
            60s),
        std::nullopt);
    ASSERT_TRUE(fs::exists(folder + "/settings.db"));
    EXPECT_EQ(savedIn(folder + "/settings.db", "door"), 1);
    EXPECT_THAT(passingPartsIn(folder), IsEmpty());
}

// A writer killed while its part stands leaves it under its passing name, which only a listing finds on a
// disk without links: the next start sweeps it away, and leaves the user's files of like names as they were.
TEST_F(StoreOnDisks, APartLeftUnderItsPassingNameByAKilledWriterIsSweptAwayByTheNextStart) {
    const FuseDisk stick(Kind::ExFat, "umask=077");
    if (!stick.isMounted()) GTEST_SKIP() << stick.whyNot();
    const std::string folder = stick.path("vaultlark");
    fs::create_directory(folder);
    const std::map<std::string, std::string> users{
        {"settings.db.part-new-note", "a note of the user's"},
        {"settings.db.part-NEW-12345678", "another note of the user's"},
        {"settings.db.part-new-123456789", "a third, one digit longer than a passing name"}};
    for (const auto& [name, contents] : users) std::ofstream(fs::path(folder) / name) << contents;
    const pid_t writer = fork();
    if (writer == 0) {
        PendingFile part(folder + "/settings.db");
        part.append("half of a save");
        raise(SIGKILL);
    }
    awaitKill(writer);
    ASSERT_THAT(passingPartsIn(folder), Not(IsEmpty())) << "The kill left no part under its passing name";

    InstanceLock lock(folder);
    EXPECT_EQ(lock.state(), State::Held);
    startOn(folder, lock);
    EXPECT_THAT(messages, IsEmpty());
    endPlay();
    EXPECT_THAT(passingPartsIn(folder), IsEmpty());
    auto entries = everythingIn(folder);
    for (const auto& [name, contents] : users) EXPECT_TRUE(entries[name] == contents) << name;
}

// A disk without links or a rename that replaces nothing: the moves that a game could not save as it ended,
// in a folder that another game took meanwhile, still go into a kept file of their own beside the path, which
// takes the name after those kept earlier and replaces none of them.
TEST_F(StoreOnDisks, MovesThatCantBeSavedAsTheGameEndsAreKeptBesideThePathOnADiskWithoutLinks) {
    FuseDisk stick(Kind::ExFat, "umask=077");
    if (!stick.isMounted()) GTEST_SKIP() << stick.whyNot();
    const std::string folder = stick.path("vaultlark");
    std::optional<InstanceLock> other;
    {
        InstanceLock lock(folder);
        SettingsStore game(folder + "/settings.db", 1, {}, &lock);
        game.setInt("state", 1);
        game.flush();
        game.commit(0);
        fs::rename(folder, folder + " moved");
        fs::create_directories(folder);
        std::ofstream(folder + "/settings.db.unsaved") << "kept earlier";
        other.emplace(folder);
        game.setInt("door", 2);
        game.saveLast();
    }
    other.reset();
    EXPECT_TRUE(savedIn(folder + " moved/settings.db") == (Values{{"state", "1"}}));
    EXPECT_THAT(log.faults(), Contains(naming(folder + "/settings.db.unsaved-2")));
    EXPECT_TRUE(savedIn(folder + "/settings.db.unsaved-2") == (Values{{"door", "2"}, {"state", "1"}}));
    EXPECT_TRUE(everythingIn(folder)["settings.db.unsaved"] == "kept earlier");
    EXPECT_THAT(namesIn(folder), ElementsAre("running.lock", "settings.db.unsaved", "settings.db.unsaved-2"));
}

// A disk that can't be written, as a memory stick whose switch is set: no game can change the folder, so the
// game plays there unguarded, reads what progress there is, and tells the player once that it can't save.
// Nothing on the disk changes.
TEST_F(StoreOnDisks, OnADiskThatCantBeWrittenTheGamePlaysAndChangesNothing) {
    const struct {
        const char* what;
        bool hasProgress;
        testing::Matcher<State> state;
    } cases[] = {
        {"no data folder", false, Eq(State::ReadOnly)},
        // On this disk, its folder shows 0755, as earlier games made theirs.
        {"an earlier game's data folder with progress", true, AnyOf(State::Held, State::ReadOnly)},
    };
    for (const auto& [what, hasProgress, state] : cases) {
        SCOPED_TRACE(what);
        FuseDisk stick(Kind::ExFat, "umask=022");
        if (!stick.isMounted()) GTEST_SKIP() << stick.whyNot();
        const std::string folder = stick.path("vaultlark");
        if (hasProgress) {
            InstanceLock earlier(folder);
            startOn(folder, earlier);
            saveFrame("door", 1);
            endPlay();
        }
        ASSERT_TRUE(stick.remount("ro,umask=022")) << stick.whyNot();
        const auto before = listingOf(stick.path());
        log.clear();
        {
            InstanceLock lock(folder);
            EXPECT_THAT(lock.state(), state);
            EXPECT_TRUE(lock.hold());
            startOn(folder, lock);
            EXPECT_EQ(store().getInt("door", -1), hasProgress ? 1 : -1);
            saveFrame("bag", 2);
            // Past the moment when the save is tried again.
            step(60);
            saveFrame("bag", 3);
            EXPECT_THAT(messages, ElementsAre(HasSubstr(kNotSaved)));
            endPlay();
            // Each save asks the guard again, which says once why the game plays unguarded.
            EXPECT_THAT(log.faults(), Contains(HasSubstr("saves nothing")).Times(hasProgress ? 0 : 1));
        }
        EXPECT_EQ(listingOf(stick.path()), before);
    }
}

}  // namespace
}  // namespace vaultlark
