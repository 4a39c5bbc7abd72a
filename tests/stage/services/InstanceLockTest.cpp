#include "stage/services/InstanceLock.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>

#include "support/TempFolder.h"

namespace vaultlark {

// For gtest, which finds it beside the type.
static void PrintTo(InstanceLock::State state, std::ostream* out) {
    constexpr const char* kNames[] = {"Held", "HeldElsewhere", "Unavailable"};
    *out << kNames[static_cast<int>(state)];
}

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
    // What the folder holds is no part of the lock: taken away, the folder is still the game's.
    fs::remove(fs::path(folder) / "running.lock");
    EXPECT_EQ(InstanceLock(folder).state(), State::HeldElsewhere);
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
    std::optional<LockedFile> locked;
    const struct {
        const char* what;
        std::function<void(const std::string& lock)> make;
    } cases[] = {
        {"a folder", [](const std::string& lock) { fs::create_directory(lock); }},
        {"a pipe", [](const std::string& lock) { ASSERT_EQ(mkfifo(lock.c_str(), 0600), 0); }},
        // Root reads it all the same; for anyone else, it can't be opened.
        {"an unreadable file",
         [](const std::string& lock) {
             std::ofstream(lock) << "unreadable";
             fs::permissions(lock, fs::perms::none);
         }},
        {"a file that another program keeps locked", [&](const std::string& lock) { locked.emplace(lock); }},
        {"a link to someone's file",
         [&](const std::string& lock) { fs::create_symlink(elsewhere.path("target"), lock); }},
        {"a link to nothing",
         [&](const std::string& lock) { fs::create_symlink(elsewhere.path("none"), lock); }},
    };
    for (const auto& [what, make] : cases) {
        SCOPED_TRACE(what);
        const TempFolder data;
        const std::string lock = data.path("running.lock");
        make(lock);
        const std::string before = whatStandsAt(lock);
        {
            const InstanceLock first(data.path());
            EXPECT_EQ(first.state(), State::Held);
            EXPECT_EQ(InstanceLock(data.path()).state(), State::HeldElsewhere);
            EXPECT_EQ(whatStandsAt(lock), before);
        }
        EXPECT_EQ(InstanceLock(data.path()).state(), State::Held);
        EXPECT_EQ(whatStandsAt(lock), before);
        EXPECT_EQ(elsewhere.read("target"), "someone's file");
        EXPECT_FALSE(elsewhere.has("none"));
        locked.reset();
    }
}

}  // namespace
}  // namespace vaultlark
