// A full disk and a read-only data folder, as an ordinary user meets them. Each test plays in a process of
// its own, which gives up root's rights for good.

#include <fmt/core.h>
#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <fstream>
#include <random>

#include "LobbyFixture.h"
#include "support/TestServer.h"

namespace vaultlark {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr uid_t kNobody = 65534;
// Differs from the 0 and 1 that `playInThisProcess` returns for a passed and a failed play, so the
// parent can tell a skip from both.
constexpr int kExitCodeOfASkip = 77;
constexpr std::size_t kKibibyte = 1024;

void require(bool holds, const char* what) {
    if (!holds) throw std::system_error(errno, std::generic_category(), what);
}

void becomeNobody(const std::vector<std::string>& ownFolders) {
    for (const std::string& folder : ownFolders) {
        // `lchown` changes a link itself and leaves the file it leads to alone.
        require(lchown(folder.c_str(), kNobody, kNobody) == 0, "chown");
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            require(lchown(entry.path().c_str(), kNobody, kNobody) == 0, "chown");
    }
    // The order matters, because after `setuid` the process has no more right to change its
    // groups.
    require(setgroups(0, nullptr) == 0 && setgid(kNobody) == 0 && setuid(kNobody) == 0, "setuid");
    // Or the process's files in /proc would still be root's.
    prctl(PR_SET_DUMPABLE, 1);
}

bool tellKernel(const char* file, const std::string& line) {
    // The flush makes the kernel's answer arrive before the stream is tested, since a refused
    // write shows only when the buffer is written out.
    return static_cast<bool>(std::ofstream(file) << line << std::flush);
}

// False on a system that lets no ordinary user mount anything. Must come before the first thread.
bool getMountsOfOurOwn() {
    // Both ids are read before `unshare`, after which they show as the overflow id until the maps
    // are written. A line such as "65534 65534 1" maps one id to itself.
    const std::string user = fmt::format("{0} {0} 1", getuid());
    const std::string group = fmt::format("{0} {0} 1", getgid());
    // An ordinary user may write the group map only once `setgroups` is denied, so that line comes
    // first. The last call makes all mounts private, so the small disk does not spread to other
    // namespaces.
    return unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0 && tellKernel("/proc/self/setgroups", "deny") &&
           tellKernel("/proc/self/uid_map", user) && tellKernel("/proc/self/gid_map", group) &&
           mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

enum class Trouble { FullDisk, ReadOnlyFolder };

class OrdinaryUser : public LobbyFixture {
protected:
    explicit OrdinaryUser(Trouble trouble = Trouble::ReadOnlyFolder) : trouble_(trouble) {}

    // The play begins in the room Attic, with the key in the bag.
    void playAsOrdinaryUser(const std::function<void(Player&)>& play) {
        // In this style the child runs the test program afresh, so it has no threads left over
        // from the parent, as `unshare` with a new user namespace requires.
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        bool isSkipped = false;
        // Runs in the parent, where it also notes whether the child ended with 77, since
        // `GTEST_SKIP` in the child would not mark the test here.
        const auto endsWell = [&](int status) {
            isSkipped = testing::ExitedWithCode(kExitCodeOfASkip)(status);
            return isSkipped || testing::ExitedWithCode(0)(status);
        };
        EXPECT_EXIT(std::exit(playInThisProcess(play)), endsWell, "");
        if (isSkipped) GTEST_SKIP() << "This system lets no ordinary user mount a small disk";
    }

    // `spareBytes` counts only for a full disk and must not exceed the space available there, as
    // the difference is unsigned. A read-only folder stays readable, since only the write right is
    // taken.
    void beginTrouble(std::size_t spareBytes = 0) {
        if (trouble_ == Trouble::ReadOnlyFolder)
            return permit(fs::perms::owner_write, fs::perm_options::remove);
        std::ofstream(data("filler")) << std::string(fs::space(data()).available - spareBytes, 'x');
    }

    // Undoes both kinds of trouble without asking which it was. Adding the write right to a
    // writable folder changes nothing, and `fs::remove` merely returns false when there is no
    // filler.
    void endTrouble() {
        permit(fs::perms::owner_write, fs::perm_options::add);
        fs::remove(data("filler"));
    }

    std::string data(std::string_view name = {}) const { return player_->writableFolder().path(name); }

    // Stays empty until `enterAndPlay`, so that the server is started by the user who plays and
    // after the mounts are unshared.
    std::optional<TestServer> server_;

private:
    int playInThisProcess(const std::function<void(Player&)>& play) {
        // The build folder may be out of that user's reach.
        fs::remove(package_.path("lobby"));
        fs::copy(builtPackagePath() + "/lobby", package_.path("lobby"), fs::copy_options::recursive);
        ship("Attic");
        // The folders are handed over after they are filled and while the process is still root.
        // Someone who is not root keeps their own user.
        if (geteuid() == 0) becomeNobody({package_.path(), room_.path()});
        const bool canPlay = trouble_ != Trouble::FullDisk || getMountsOfOurOwn();
        if (canPlay) {
            EXPECT_NO_THROW(enterAndPlay(play));
        }

        // The process ends before the fixture does, and only what it prints reaches the test's report.
        if (player_) umount2(data().c_str(), MNT_DETACH);
        player_.reset();
        server_.reset();
        for (const std::string& folder : {package_.path(), room_.path()}) fs::remove_all(folder);
        const testing::TestResult& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
        for (int i = 0; i < result.total_part_count(); ++i) std::cerr << result.GetTestPartResult(i);
        return canPlay ? static_cast<int>(result.Failed()) : kExitCodeOfASkip;
    }

    void enterAndPlay(const std::function<void(Player&)>& play) {
        server_.emplace();
        Player& player =
            launch({.certificateFile = server_->certificateFile()}, {.contentUrl = server_->url()});
        player.quit();
        if (trouble_ == Trouble::FullDisk)
            require(mount("small", data().c_str(), "tmpfs", 0, "size=4m") == 0, "mount");
        play(player.open("Attic").start().skipOpening().tap("mat").closePreview());
    }

    // Changing rights takes ownership and no write right, so the same walk can also give the right
    // back.
    void permit(fs::perms rights, fs::perm_options change) const {
        fs::permissions(data(), rights, change);
        for (const auto& entry : fs::recursive_directory_iterator(data()))
            fs::permissions(entry, rights, change);
    }

    Trouble trouble_;
};

class DiskTrouble : public testing::WithParamInterface<Trouble>, public OrdinaryUser {
protected:
    DiskTrouble() : OrdinaryUser(GetParam()) {}
};

TEST_P(DiskTrouble, TheSavedGameStillShowsAndWhatFailedIsSavedLater) {
    playAsOrdinaryUser([this](Player& player) {
        player.quit();
        beginTrouble();
        EXPECT_THAT(player.quitAndContinue().bag(), ElementsAre("key_i.png"));
        player.tap("mat").closePreview().tap("mat");
        EXPECT_THAT(messages(), ElementsAre(HasSubstr("progress could not be saved")));
        EXPECT_THAT(player.quitAndContinue().bag(), ElementsAre("key_i.png"));

        player.tap("mat").closePreview();
        endTrouble();
        // The bag holds the key, the item taken while saving failed and the one taken now, so a
        // later save must carry what an earlier one lost.
        EXPECT_EQ(player.tap("mat").quitAndContinue().bag().size(), 3);
        EXPECT_THAT(messages(), IsEmpty());
    });
}

// Then the latest saves are only in the store's log, whose index is not part of a backup.
TEST_P(DiskTrouble, TheSavesOfAKilledGameStillShow) {
    playAsOrdinaryUser([this](Player& player) {
        player.quitAndContinue().tap("mat").closePreview().tap("mat");
        // Both files are copied while the game still runs, because closing the store folds the log
        // into it. Written back after the quit, they are what a kill would have left.
        const std::string store = player.writableFolder().read("settings.db");
        const std::string log = player.writableFolder().read("settings.db-wal");
        player.quit().writableFolder().write("settings.db", store);
        player.writableFolder().write("settings.db-wal", log);
        beginTrouble();
        EXPECT_EQ(player.quitAndContinue().bag().size(), 3);
        player.quit();
        endTrouble();
        EXPECT_EQ(player.quitAndContinue().bag().size(), 3);
    });
}

TEST_P(DiskTrouble, TheEarlierDrawingIsKept) {
    playAsOrdinaryUser([this](Player& player) {
        const auto drawing = [&] { return player.writableFolder().read("notebookimg.png"); };
        player.tap("btn_note").drag({100, 400}, {600, 400});
        const std::string earlier = drawing();
        beginTrouble();
        player.drag({100, 500}, {600, 500}).drag({100, 600}, {600, 600});
        EXPECT_THAT(messages(), ElementsAre(HasSubstr("drawing could not be saved")));
        // Compared inside `EXPECT_TRUE`, so a failure does not print the bytes of the picture.
        EXPECT_TRUE(drawing() == earlier);

        endTrouble();
        player.drag({100, 700}, {600, 700});
        EXPECT_TRUE(drawing() != earlier);
    });
}

TEST_P(DiskTrouble, ADownloadSaysThatItIsTheDiskAndLeavesNothingBehind) {
    playAsOrdinaryUser([this](Player& player) {
        // Noise hardly compresses, so archive and content are about 256 KiB each. The spare bytes
        // below are then about 0, 128 and 384 KiB, and the last holds the archive but not the
        // further 256 KiB of content.
        std::string noise(256 * kKibibyte, 0);
        std::ranges::generate(noise, std::minstd_rand());
        const std::string archive = archiveWith({{"Bed/noise", noise}});
        server_->serve("Bed.zip", archive);
        // No room at all, for a part of the archive, and for the archive but not for what is in it.
        for (const std::size_t spareBytes : {std::size_t{0}, archive.size() / 2, archive.size() * 3 / 2}) {
            player.quit();
            beginTrouble(spareBytes);
            player.open("Bed");
            ASSERT_TRUE(comesTo([&] { return isInLobby(); }));
            EXPECT_THAT(messages(), testing::Contains(HasSubstr("room could not be stored"))) << spareBytes;
            EXPECT_FALSE(player.writableFolder().has("games/Bed") ||
                         player.writableFolder().has("incoming/Bed"));
            endTrouble();
        }
        player.open("Bed");
        EXPECT_TRUE(comesTo([&] { return player.sees("Button_1"); }));
        EXPECT_THAT(player.relaunch().open("Attic").start().bag(), ElementsAre("key_i.png"));
    });
}

INSTANTIATE_TEST_SUITE_P(, DiskTrouble, testing::Values(Trouble::FullDisk, Trouble::ReadOnlyFolder),
                         [](const auto& info) {
                             return info.param == Trouble::FullDisk ? "Full" : "ReadOnly";
                         });

TEST_F(OrdinaryUser, AStoreThatCouldNotBeReadIsNotSavedOverOnceItCanBeWrittenAgain) {
    playAsOrdinaryUser([this](Player& player) {
        for (const std::string& barred : {data("settings.db"), data()}) {
            player.quit();
            fs::permissions(barred, fs::perms::none);
            player.relaunch();
            EXPECT_THAT(messages(), ElementsAre(HasSubstr("could not be read"))) << barred;
            fs::permissions(barred, fs::perms::owner_all);
            player.open("Attic").start().skipOpening().tap("door");
            // The tap on the door was played after a launch that could not read the store, so the
            // saved scene must still be the one from before.
            EXPECT_EQ(player.quitAndContinue().currentScene(), "s00") << barred;
        }
    });
}

// The store that the game had open goes with the folder, and is made again with all that was played.
TEST_F(OrdinaryUser, WhatIsPlayedAfterTheDataFolderIsRemovedIsKept) {
    playAsOrdinaryUser([this](Player& player) {
        fs::remove_all(data());
        player.tap("mat").closePreview().tap("mat").closePreview();
        EXPECT_THAT(messages(), ElementsAre(HasSubstr("replaced or removed")));
        // The key from before the removal counts too, so the new store is written from the game's
        // memory and not just from the later taps.
        EXPECT_EQ(player.quitAndContinue().bag().size(), 3);
        EXPECT_THAT(messages(), IsEmpty());
    });
}

}  // namespace
}  // namespace vaultlark
