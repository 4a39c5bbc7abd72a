// The real program: its options, and a game in its window.

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <csignal>

#include "stage/services/SettingsStore.h"
#include "support/LobbyRoad.h"
#include "support/Playthrough.h"
#include "support/VirtualDisplay.h"

namespace vaultlark {
namespace {

using testing::HasSubstr;

TEST(Program, SaysWhatIsWrongWithItsOptions) {
    const struct {
        const char* options;
        const char* message;
        bool succeeds = false;
    } cases[] = {{"--help", "--content-url URL", true},           {"--colour", "--colour"},
                 {"--language fr", "fr not in {en,zh,ja,ko}"},    {"--size 750", "is not a portrait size"},
                 {"--size 750x1334x", "is not a portrait size"},  {"--size 0x0", "is not a portrait size"},
                 {"--room ../Bed", "is not a room name"},         {"--content-url ftp://rooms", "https://"},
                 {"--content-dir /dev", "holds no lobby/ folder"}};
    for (const auto& [options, message, succeeds] : cases) {
        ChildProcess program({"sh", "-c", fmt::format("exec \"$0\" {} 2>&1", options), VAULTLARK_PROGRAM});
        EXPECT_THAT(program.readAll(), HasSubstr(message));
        EXPECT_EQ(program.wait() == 0, succeeds) << options;
    }
}

// The test player plays headless, and the mouse repeats each of its taps in the real window once that shows
// the same picture.
class ProgramInAWindow : public testing::Test {
protected:
    static constexpr int kWidth = 750;
    static constexpr int kHeight = 1334;
    // Round the window, which never fills the screen.
    static constexpr int kMargin = 100;
    // Leaves room for what moves by itself.
    static constexpr double kTolerance = 0.02;

    ChildProcess startProgram() const {
        return display_.start({VAULTLARK_PROGRAM, "--language", "en", "--size",
                               fmt::format("{}x{}", kWidth, kHeight), "--data-dir", data_.path()});
    }

    void awaitSamePicture() {
        player_.screenshot(shots_.path("now.png"));
        const Bitmap expected = Bitmap::decode(shots_.read("now.png"), "now.png").value();
        if (!display_.comesToShow(expected, kTolerance)) {
            throw PlayError(fmt::format("The window differs by {}", display_.differenceFrom(expected)));
        }
    }

    void click(Vec2 world) {
        awaitSamePicture();
        display_.xdotool(
            fmt::format("mousemove {:.0f} {:.0f} click 1", kMargin + world.x, kMargin + kHeight - world.y));
    }

    // Of the real program.
    std::string savedBag() const {
        return SettingsStore(data_.path("settings.db")).getString("Detect2024bagItemsString");
    }

    TempFolder data_;
    TempFolder shots_;
    VirtualDisplay display_{kWidth + 2 * kMargin, kHeight + 2 * kMargin};
    Player player_{std::make_shared<LobbyRoad>(), {.beforeTap = [this](Vec2 world) { click(world); }}};
};

TEST_F(ProgramInAWindow, AnItemIsStillInTheBagAfterAKill) {
    ChildProcess first = startProgram();
    player_.open("Detect2024").start().skipOpening();
    playStep(player_, Walkthrough::of("Detect2024").steps.front());
    const std::string item = player_.bag().at(0);
    awaitSamePicture();
    EXPECT_EQ(first.stop(SIGKILL), -1);
    EXPECT_THAT(savedBag(), HasSubstr(item));

    ChildProcess second = startProgram();
    // The item's large picture only shows if the real bag holds it.
    player_.kill().quitAndContinue().viewItem(item);
    awaitSamePicture();
    EXPECT_EQ(second.stop(SIGTERM), 0);
}

}  // namespace
}  // namespace vaultlark
