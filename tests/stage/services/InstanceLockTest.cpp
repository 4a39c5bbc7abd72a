#include "stage/services/InstanceLock.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <linux/capability.h>
#include <poll.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "LockStates.h"
#include "stage/services/SettingsDatabase.h"
#include "support/TempFolder.h"

namespace vaultlark {

namespace {

namespace fs = std::filesystem;
using State = InstanceLock::State;

// Each lock opens the folder anew, as another process would, so two in one test keep each other out.
TEST(InstanceLock, KeepsASecondGameOutOfTheFolderUntilTheFirstHasEnded) {
    const TempFolder data;
    const std::string folder = data.path("not/yet/made");
    std::optional<InstanceLock> first(std::in_place, folder);
    EXPECT_EQ(first->state(), State::Held);
    EXPECT_EQ(InstanceLock(folder).state(), State::HeldElsewhere);
    EXPECT_EQ(InstanceLock(data.path("other")).state(), State::Held);
    // What the folder holds is no part of the lock: taken away, the folder is still the game's, though a
    // second start can't tell that it is.
    fs::remove(fs::path(folder) / "running.lock");
    EXPECT_EQ(InstanceLock(folder).state(), State::HeldByUnknown);
    first.reset();
    EXPECT_EQ(InstanceLock(folder).state(), State::Held);
}

std::string contentsOf(const fs::path& file) {
    std::ostringstream contents;
    contents << std::ifstream(file, std::ios::binary).rdbuf();
    return contents.str();
}

// What stands at the path, as far as a lock could change it.
std::string whatStandsAt(const fs::path& path) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(path, error);
    switch (status.type()) {
        case fs::file_type::not_found: return "nothing";
        case fs::file_type::directory:
            return fmt::format("a folder of {} entries",
                               std::distance(fs::directory_iterator(path), fs::directory_iterator()));
        case fs::file_type::fifo: return "a pipe";
        case fs::file_type::symlink:
            return fmt::format("a link to {}, where stands {}", fs::read_symlink(path).string(),
                               whatStandsAt(fs::read_symlink(path)));
        case fs::file_type::regular:
            return fmt::format("a file of mode {:o} that holds \"{}\"",
                               static_cast<int>(status.permissions()), contentsOf(path));
        default: return "something else";
    }
}

// Another program's file, which it keeps locked until the test ends.
class LockedFile {
public:
    explicit LockedFile(const std::string& path) {
        std::ofstream(path) << "another program's";
        descriptor_ = open(path.c_str(), O_RDWR | O_CLOEXEC);
        EXPECT_EQ(flock(descriptor_, LOCK_EX | LOCK_NB), 0);
    }
    ~LockedFile() { close(descriptor_); }
    LockedFile(const LockedFile&) = delete;
    LockedFile& operator=(const LockedFile&) = delete;

private:
    int descriptor_ = -1;
};

// Whatever stands where the game once kept its lock, a file in the folder, neither blocks the lock nor lets a
// second game in, and is left as it was.
TEST(InstanceLock, WhateverStandsAtTheOldLockFileIsLeftAsItWasAndTheFolderIsStillGuarded) {
    const TempFolder elsewhere;
    elsewhere.write("target", "someone's file");
    // Where the game can't take the lock file, a second start can't tell it from another program.
    const State unknown = State::HeldByUnknown;
    const struct {
        const char* what;
        std::function<void(const std::string& lock)> make;
        State second;
    } cases[] = {
        {"a folder", [](const std::string& lock) { fs::create_directory(lock); }, unknown},
        {"a pipe", [](const std::string& lock) { ASSERT_EQ(mkfifo(lock.c_str(), 0600), 0); }, unknown},
        // Root reads it all the same; for anyone else, it can't be opened.
        {"an unreadable file",
         [](const std::string& lock) {
             std::ofstream(lock) << "unreadable";
             fs::permissions(lock, fs::perms::none);
         },
         geteuid() == 0 ? State::HeldElsewhere : unknown},
        {"a link to someone's file",
         [&](const std::string& lock) { fs::create_symlink(elsewhere.path("target"), lock); }, unknown},
        {"a link to nothing",
         [&](const std::string& lock) { fs::create_symlink(elsewhere.path("none"), lock); }, unknown},
    };
    for (const auto& [what, make, second] : cases) {
        SCOPED_TRACE(what);
        const TempFolder data;
        const std::string lock = data.path("running.lock");
        make(lock);
        const std::string before = whatStandsAt(lock);
        {
            const InstanceLock first(data.path());
            EXPECT_EQ(first.state(), State::Held);
            EXPECT_EQ(InstanceLock(data.path()).state(), second);
            EXPECT_EQ(whatStandsAt(lock), before);
        }
        EXPECT_EQ(InstanceLock(data.path()).state(), State::Held);
        EXPECT_EQ(whatStandsAt(lock), before);
        EXPECT_EQ(elsewhere.read("target"), "someone's file");
        EXPECT_FALSE(elsewhere.has("none"));
    }
}

// A file of the player's at the lock file is the lock file, whoever else could open it: while another program
// keeps it locked, a start is kept out as by a running game, and leaves it as it was. Once that program has
// let go, a start takes it, and makes it the player's alone.
TEST(InstanceLock, ALockFileThatAnotherProgramKeepsLockedKeepsAStartOutUntilItLetsGo) {
    const TempFolder data;
    const std::string lock = data.path("running.lock");
    std::optional<LockedFile> other(std::in_place, lock);
    fs::permissions(lock, static_cast<fs::perms>(0644));
    const std::string before = whatStandsAt(lock);
    EXPECT_EQ(InstanceLock(data.path()).state(), State::HeldElsewhere);
    EXPECT_EQ(whatStandsAt(lock), before);
    other.reset();
    const InstanceLock game(data.path());
    EXPECT_EQ(game.state(), State::Held);
    EXPECT_EQ(whatStandsAt(lock), "a file of mode 600 that holds \"another program's\"");
}

int modeOf(const std::string& path) {
    return static_cast<int>(fs::status(path).permissions() & fs::perms::mask);
}

// An earlier game left its folder and lock file as the player's umask made them, and a copy of the folder
// keeps them so: the lock file is the player's all the same. The start takes it, and makes it and the folder
// the player's alone, so that no one else can open either to lock it.
TEST(InstanceLock, AnEarlierGamesLockFileThatOthersCanOpenIsTakenAndMadeThePlayersAlone) {
    const struct {
        const char* what;
        int folder;
        int lockFile;
    } cases[] = {
        {"as an earlier game and a copy leave them", 0755, 0644},
        {"open to everyone", 0777, 0666},
    };
    for (const auto& [what, folderMode, lockFileMode] : cases) {
        SCOPED_TRACE(what);
        const TempFolder data;
        const std::string lock = data.write("running.lock", "");
        fs::permissions(lock, static_cast<fs::perms>(lockFileMode));
        fs::permissions(data.path(), static_cast<fs::perms>(folderMode));
        const InstanceLock game(data.path());
        EXPECT_EQ(game.state(), State::Held);
        EXPECT_EQ(modeOf(lock), 0600);
        EXPECT_EQ(modeOf(data.path()), 0700);
        EXPECT_EQ(InstanceLock(data.path()).state(), State::HeldElsewhere);
    }
}

// Each folder on the way that the lock makes is the player's alone, so that no one else can take its lock and
// keep the game out; one that stood before keeps its mode.
TEST(InstanceLock, EveryFolderThatItMakesIsThePlayersAloneAndOneThatStoodKeepsItsMode) {
    const struct {
        const char* what;
        const char* folder;
        bool isRemovedInPlay;
        std::vector<std::pair<const char*, int>> modes;
    } cases[] = {
        {"a folder and its parents",
         "a/b/c",
         false,
         {{"", 0755}, {"a", 0700}, {"a/b", 0700}, {"a/b/c", 0700}}},
        {"a folder in one of the player's", "shared/data", false, {{"shared", 0750}, {"shared/data", 0700}}},
        {"a folder and its parents, removed while the game runs",
         "a/b/c",
         true,
         {{"", 0755}, {"a", 0700}, {"a/b", 0700}, {"a/b/c", 0700}}},
    };
    for (const auto& [what, name, isRemovedInPlay, modes] : cases) {
        SCOPED_TRACE(what);
        const TempFolder data;
        fs::permissions(data.path(), static_cast<fs::perms>(0755));
        fs::create_directory(data.path("shared"));
        fs::permissions(data.path("shared"), static_cast<fs::perms>(0750));
        const std::string folder = data.path(name);
        InstanceLock lock(folder);
        if (isRemovedInPlay) {
            fs::remove_all(data.path("a"));
            EXPECT_TRUE(lock.hold());
        }
        EXPECT_EQ(lock.state(), State::Held);
        EXPECT_EQ(InstanceLock(folder).state(), State::HeldElsewhere);
        for (const auto& [path, mode] : modes)
            EXPECT_EQ(modeOf(data.path(path)), mode) << fmt::format("{:o} for \"{}\"", mode, path);
    }
}

// Another program's lock on the folder, taken apart from the game's.
class LockedFolder {
public:
    explicit LockedFolder(const std::string& folder)
        : descriptor_(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        EXPECT_EQ(flock(descriptor_, LOCK_EX | LOCK_NB), 0);
    }
    ~LockedFolder() { close(descriptor_); }
    LockedFolder(const LockedFolder&) = delete;
    LockedFolder& operator=(const LockedFolder&) = delete;

private:
    int descriptor_ = -1;
};

// Where another program, such as a backup tool, locks the folder, a start is kept out, but says so rather
// than that the game runs; and it leaves the folder as it was.
TEST(InstanceLock, AStartKeptOutTellsAGameThatHoldsTheFolderFromAnotherProgram) {
    std::optional<InstanceLock> game;
    std::optional<LockedFolder> backup;
    const struct {
        const char* what;
        std::function<void(const std::string& folder)> hold;
        State second;
    } cases[] = {
        {"a running game", [&](const std::string& folder) { game.emplace(folder); }, State::HeldElsewhere},
        {"another program", [&](const std::string& folder) { backup.emplace(folder); }, State::HeldByUnknown},
    };
    for (const auto& [what, hold, second] : cases) {
        SCOPED_TRACE(what);
        const TempFolder data;
        hold(data.path());
        const std::string before = whatStandsAt(data.path());
        EXPECT_EQ(InstanceLock(data.path()).state(), second);
        EXPECT_EQ(InstanceLock(data.path()).state(), second);
        EXPECT_EQ(whatStandsAt(data.path()), before);
        game.reset();
        backup.reset();
        EXPECT_EQ(InstanceLock(data.path()).state(), State::Held);
    }
}

// Every start locks the folder first and its lock file next, so another start can come in between and find
// the folder locked and the lock file free, as if another program held the folder. It looks again before it
// says so, and by then the running game holds its lock file.
TEST(InstanceLock, AStartThatComesBetweenAnotherStartsTwoLocksIsToldThatAGameRuns) {
    const TempFolder data;
    const std::string lock = data.path("running.lock");
    // As the last game left it: the player's alone.
    fs::permissions(data.write("running.lock", ""), fs::perms::owner_read | fs::perms::owner_write);
    const int watch = inotify_init1(IN_CLOEXEC);
    ASSERT_GE(inotify_add_watch(watch, lock.c_str(), IN_OPEN), 0);
    std::optional<LockedFolder> folder(std::in_place, data.path());
    int lockFile = -1;
    // The other start takes its lock file once the second has looked at it and found it free.
    std::thread otherStart([&] {
        pollfd looked{.fd = watch, .events = POLLIN, .revents = 0};
        EXPECT_EQ(poll(&looked, 1, 60'000), 1) << "The second start never looked at the lock file";
        lockFile = open(lock.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        EXPECT_EQ(flock(lockFile, LOCK_EX | LOCK_NB), 0);
    });
    const State second = InstanceLock(data.path()).state();
    otherStart.join();
    EXPECT_EQ(second, State::HeldElsewhere);
    close(lockFile);
    folder.reset();
    close(watch);
    EXPECT_EQ(InstanceLock(data.path()).state(), State::Held);
}

// Without the powers that read and write past a file's mode, which the tests may have as root.
void loseRightsPastModes() {
    __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
    __user_cap_data_struct rights[_LINUX_CAPABILITY_U32S_3]{};
    ASSERT_EQ(syscall(SYS_capget, &header, rights), 0);
    rights[0].effective &= ~((1U << CAP_DAC_OVERRIDE) | (1U << CAP_DAC_READ_SEARCH));
    ASSERT_EQ(syscall(SYS_capset, &header, rights), 0);
}

// Run in a process of its own, which may lose its powers for good, as a player's game would be.
void asAPlayer(const std::function<void()>& play) {
    EXPECT_EXIT(
        {
            loseRightsPastModes();
            play();
            std::_Exit(testing::Test::HasFailure() ? 1 : 0);
        },
        testing::ExitedWithCode(0), "");
}

// A game that could hold only the lock file of a folder that could not be listed keeps holding it once the
// folder can be locked: a second start is kept out by the lock file, whatever the folder's lock says.
TEST(InstanceLock, AGameThatHoldsOnlyTheLockFileKeepsASecondStartOutOnceTheFolderCanBeLocked) {
    const TempFolder data;
    fs::permissions(data.path(), static_cast<fs::perms>(0300));
    asAPlayer([&] {
        const InstanceLock first(data.path());
        EXPECT_EQ(first.state(), State::Held);
        fs::permissions(data.path(), fs::perms::owner_all);
        EXPECT_EQ(InstanceLock(data.path()).state(), State::HeldElsewhere);
        EXPECT_EQ(InstanceLock(data.path()).state(), State::HeldElsewhere);
    });
}

// Where neither the lock file nor the folder can be locked, no start has a guard, and none may play.
TEST(InstanceLock, NoStartPlaysOnAFolderThatCantBeOpenedWhereNoLockFileCanBeHad) {
    const TempFolder elsewhere;
    const struct {
        const char* what;
        std::function<void(const std::string& lock)> make;
    } cases[] = {
        {"a folder", [](const std::string& lock) { fs::create_directory(lock); }},
        {"a link to nothing",
         [&](const std::string& lock) { fs::create_symlink(elsewhere.path("none"), lock); }},
    };
    for (const auto& [what, make] : cases) {
        SCOPED_TRACE(what);
        const TempFolder data;
        make(data.path("running.lock"));
        const std::string before = whatStandsAt(data.path("running.lock"));
        fs::permissions(data.path(), static_cast<fs::perms>(0300));
        asAPlayer([&] {
            InstanceLock first(data.path());
            EXPECT_EQ(first.state(), State::Unguarded);
            EXPECT_FALSE(first.hold());
            EXPECT_EQ(InstanceLock(data.path()).state(), State::Unguarded);
        });
        fs::permissions(data.path(), fs::perms::owner_all);
        EXPECT_EQ(whatStandsAt(data.path("running.lock")), before);
        EXPECT_FALSE(elsewhere.has("none"));
    }
}

// Nothing keeps a start out of a folder that can't be locked once its lock file has been removed, so the game
// that held the removed file finds at its next save that it no longer holds the folder, and saves nothing
// there until the other game has ended.
TEST(InstanceLock, AGameWhoseLockFileWasRemovedSavesNothingWhileASecondGameHoldsTheNewOne) {
    const TempFolder data;
    fs::permissions(data.path(), static_cast<fs::perms>(0300));
    asAPlayer([&] {
        InstanceLock first(data.path());
        SettingsDatabase store(data.path("settings.db"), &first);
        const SettingsDatabase::Values values{{"room", "Attic"}};
        ASSERT_EQ(store.writeAll(values), SettingsDatabase::Outcome::Done);
        fs::remove(data.path("running.lock"));
        std::optional<InstanceLock> second(std::in_place, data.path());
        EXPECT_EQ(second->state(), State::Held);
        EXPECT_EQ(store.write(values, {"room"}), SettingsDatabase::Outcome::Busy);
        EXPECT_FALSE(first.hold());
        second.reset();
        EXPECT_TRUE(first.hold());
        EXPECT_EQ(store.write(values, {"room"}), SettingsDatabase::Outcome::Done);
        EXPECT_EQ(InstanceLock(data.path()).state(), State::HeldElsewhere);
    });
}

// Another local user who can read a folder, as every folder of earlier games could be read, can lock it too:
// that lock is no sign of a game, and keeps none out.
TEST(InstanceLock, AnotherUsersLockOnAFolderThatOthersCanReadKeepsNoGameOut) {
    const passwd* nobody = getpwnam("nobody");
    if (geteuid() != 0 || !nobody) GTEST_SKIP() << "needs root, to lock the folder as another user";
    const TempFolder data;
    fs::permissions(data.path(), static_cast<fs::perms>(0755));
    std::array<int, 2> ready{};
    ASSERT_EQ(pipe(ready.data()), 0);
    const pid_t other = fork();
    if (other == 0) {
        const int folder =
            setuid(nobody->pw_uid) == 0 ? open(data.path().c_str(), O_RDONLY | O_DIRECTORY) : -1;
        if (folder >= 0 && flock(folder, LOCK_SH | LOCK_NB) == 0 && write(ready[1], "y", 1) == 1) pause();
        _exit(0);
    }
    close(ready[1]);
    char answer = 0;
    EXPECT_EQ(read(ready[0], &answer, 1), 1);
    close(ready[0]);
    EXPECT_EQ(answer, 'y');
    {
        const InstanceLock game(data.path());
        EXPECT_EQ(game.state(), State::Held);
        EXPECT_EQ(InstanceLock(data.path()).state(), State::HeldElsewhere);
    }
    kill(other, SIGKILL);
    waitpid(other, nullptr, 0);
}

// A folder that may be written but not listed can't be opened to be locked: the lock file in it guards it, so
// one game runs on it and every other start is told that the game runs.
TEST(InstanceLock, TheLockFileGuardsAFolderThatCantBeOpened) {
    const TempFolder data;
    fs::permissions(data.path(), static_cast<fs::perms>(0300));
    // In a process of its own, which may lose its powers for good.
    EXPECT_EXIT(
        {
            loseRightsPastModes();
            std::optional<InstanceLock> first(std::in_place, data.path());
            EXPECT_EQ(first->state(), State::Held);
            EXPECT_EQ(InstanceLock(data.path()).state(), State::HeldElsewhere);
            EXPECT_TRUE(first->hold());
            EXPECT_EQ(InstanceLock(data.path()).state(), State::HeldElsewhere);
            first.reset();
            EXPECT_EQ(InstanceLock(data.path()).state(), State::Held);
            std::_Exit(testing::Test::HasFailure() ? 1 : 0);
        },
        testing::ExitedWithCode(0), "");
    fs::permissions(data.path(), fs::perms::owner_all);
    EXPECT_TRUE(fs::is_regular_file(data.path("running.lock")));
}

// The store asks the lock to hold the folder before each new file goes into it: a folder that was moved away
// or swapped for another while the game ran is locked anew, and one that someone else holds is left alone
// until they let go.
TEST(InstanceLock, HoldsTheFolderThatStandsAtThePathNow) {
    std::optional<InstanceLock> other;
    std::optional<LockedFolder> backup;
    const struct {
        const char* what;
        std::function<void(const std::string& swapped)> hold;
        bool isHeld;
    } cases[] = {
        {"moved away", {}, true},
        {"swapped for a folder that no one holds", [](const std::string&) {}, true},
        {"swapped for one that another game holds",
         [&](const std::string& swapped) { other.emplace(swapped); }, false},
        {"swapped for one that another program locks",
         [&](const std::string& swapped) { backup.emplace(swapped); }, false},
    };
    for (const auto& [what, hold, isHeld] : cases) {
        SCOPED_TRACE(what);
        const TempFolder data;
        const std::string folder = data.path("data");
        InstanceLock lock(folder);
        ASSERT_EQ(lock.state(), State::Held);
        fs::rename(folder, data.path("moved"));
        if (hold) {
            // The player's alone, as one whose lock keeps the game out must be.
            fs::create_directory(data.path("swapped"));
            fs::permissions(data.path("swapped"), fs::perms::owner_all);
            hold(data.path("swapped"));
            fs::rename(data.path("swapped"), folder);
        }
        EXPECT_EQ(lock.hold(), isHeld);
        if (!isHeld) {
            EXPECT_FALSE(lock.hold());
            other.reset();
            backup.reset();
            EXPECT_TRUE(lock.hold());
        }
        EXPECT_EQ(InstanceLock(folder).state(), State::HeldElsewhere);
        EXPECT_TRUE(lock.hold());
    }
}

}  // namespace
}  // namespace vaultlark
