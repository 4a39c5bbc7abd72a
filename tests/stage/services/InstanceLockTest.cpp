#include "stage/services/InstanceLock.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <optional>
#include <string>

#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace vaultlark {
namespace {

namespace fs = std::filesystem;
using State = InstanceLock::State;
using testing::ElementsAre;
using testing::HasSubstr;

// Each lock opens the file anew, as another process would, so two in one test keep each other out.
TEST(InstanceLock, KeepsASecondGameOutOfTheFolderUntilTheFirstHasEnded) {
    const TempFolder data;
    const std::string folder = data.path("not/yet/made");
    std::optional<InstanceLock> first(std::in_place, folder);
    EXPECT_EQ(first->state(), State::Held);
    EXPECT_EQ(InstanceLock(folder).state(), State::HeldElsewhere);
    EXPECT_EQ(InstanceLock(data.path("other")).state(), State::Held);
    first.reset();
    EXPECT_EQ(InstanceLock(folder).state(), State::Held);
}

// What the link points at is left as it was: a file with its contents, or nothing.
void expectALinkReplacedAndNotFollowed(const std::optional<std::string>& target) {
    SCOPED_TRACE(target.value_or("a link to nothing"));
    const TempFolder data;
    const TempFolder elsewhere;
    if (target) elsewhere.write("target", *target);
    fs::create_symlink(elsewhere.path("target"), data.path("running.lock"));
    const LogCapture log;

    const InstanceLock lock(data.path());
    EXPECT_EQ(lock.state(), State::Held);
    EXPECT_EQ(InstanceLock(data.path()).state(), State::HeldElsewhere);
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(data.path("running.lock"))));
    EXPECT_EQ(elsewhere.has("target") ? std::optional(elsewhere.read("target")) : std::nullopt, target);
    EXPECT_THAT(log.faults(), ElementsAre(HasSubstr("a link stood in the place of the game's lock")));
}

TEST(InstanceLock, ALinkInItsPlaceIsReplacedAndNotFollowed) {
    expectALinkReplacedAndNotFollowed(std::nullopt);
    expectALinkReplacedAndNotFollowed("someone's file");
}

TEST(InstanceLock, AnythingElseInItsPlaceIsLeftAloneAndTheGameRunsUnguarded) {
    const TempFolder data;
    fs::create_directories(data.path("running.lock"));
    const LogCapture log;
    EXPECT_EQ(InstanceLock(data.path()).state(), State::Unavailable);
    EXPECT_TRUE(fs::is_directory(data.path("running.lock")));
    EXPECT_THAT(log.faults(), ElementsAre(HasSubstr("running.lock: the game's lock can't be kept there")));
}

}  // namespace
}  // namespace vaultlark
