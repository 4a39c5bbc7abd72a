// The real program: its options, and a game in its window.

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "stage/services/SettingsStore.h"
#include "support/GameWindow.h"
#include "support/LobbyRoad.h"
#include "support/Player.h"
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
    } cases[] = {{"--help", "--content-url URL", true},
                 {"--colour", "--colour"},
                 {"--language fr", "fr not in {en,zh,ja,ko}"},
                 {"--size 750", "is not a portrait size"},
                 {"--size 750x1334x", "is not a portrait size"},
                 {"--size 0x0", "is not a portrait size"},
                 {"--room ../Bed", "is not a room name"},
                 {"--content-url ftp://rooms", "https://"},
                 {"--content-dir /dev", "holds no lobby/ folder"},
                 {"--data-dir ''", "--data-dir: \"\" is not a folder"},
                 {"--data-dir a --data-dir b", "--data-dir: given 2 times"},
                 // Plain HTTP is for a server on this machine only, whatever the address pretends.
                 {"--content-url http://rooms.example/", "or http:// to this machine"},
                 {"--content-url http://localhost@rooms.example/", "or http:// to this machine"},
                 {"--content-url http://127.0.0.1:8000/ --content-dir /dev", "holds no lobby/ folder"},
                 {"--content-url http://[::1]:8000/ --content-dir /dev", "holds no lobby/ folder"}};
    for (const auto& [options, message, succeeds] : cases) {
        ChildProcess program({"sh", "-c", fmt::format("exec \"$0\" {} 2>&1", options), VAULTLARK_PROGRAM});
        EXPECT_THAT(program.readAll(), HasSubstr(message));
        EXPECT_EQ(program.wait() == 0, succeeds) << options;
    }
}

// The test's display can give the surface that the game asks for.
TEST(Program, HasItsWindowDrawOnASurfaceWithAlphaDepthAndStencil) {
    const TempFolder data;
    const VirtualDisplay display(800, 1400);
    ChildProcess program =
        display.start({"VAULTLARK_TRACE=1", "SDL_RENDER_DRIVER=opengl", "sh", "-c",
                       "exec \"$0\" --data-dir \"$1\" 2>&1", VAULTLARK_PROGRAM, data.path()});
    std::string line;
    while (!(line = program.readLine()).empty() && line.find("surface") == std::string::npos) {
    }
    EXPECT_THAT(line, HasSubstr("surface has red 8, green 8, blue 8, alpha 8, depth 24, stencil 8 bits"));
}

TEST(Program, APipeInPlaceOfAPictureIsLoggedAndTheProgramStillEndsWhenAsked) {
    namespace fs = std::filesystem;
    const TempFolder content;
    const TempFolder data;
    const std::string lobby = builtPackagePath() + "/lobby";
    fs::create_directory(content.path("lobby"));
    for (const auto& entry : fs::recursive_directory_iterator(lobby)) {
        const fs::path copy = content.path("lobby/" + entry.path().lexically_relative(lobby).string());
        if (entry.is_directory()) fs::create_directories(copy);
        if (entry.is_regular_file()) fs::create_symlink(entry.path(), copy);
    }
    const std::string pipe = content.path("lobby/img/ui/lobby_header.png");
    fs::remove(pipe);
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);

    const VirtualDisplay display(750, 1334);
    ChildProcess program = display.start({"sh", "-c", "exec \"$0\" \"$@\" 2>&1", VAULTLARK_PROGRAM,
                                          "--content-dir", content.path(), "--data-dir", data.path()});
    std::string line;
    do {
        line = program.readLine();
    } while (!line.empty() && line.find("lobby_header.png") == std::string::npos);
    EXPECT_THAT(line, HasSubstr("lobby_header.png: can't be read: not a regular file"));
    // A program that waits to read the pipe is let go by a writer that comes and goes.
    close(open(pipe.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC));
    EXPECT_EQ(program.stop(SIGTERM), 0);
}

// The test player plays headless, and the mouse repeats each of its taps in the real window once that shows
// the same picture.
class ProgramInAWindow : public testing::Test {
protected:
    // Leaves room for what moves by itself.
    static constexpr double kTolerance = 0.02;

    ChildProcess startProgram() const { return window_.startProgram(data_); }
    void awaitSamePicture() const { window_.await(GameWindow::headlessPicture(), kTolerance); }

    void click(Vec2 world) const {
        awaitSamePicture();
        window_.click({world});
    }

    // Of the real program.
    std::string savedBag() const {
        return SettingsStore(data_.path("settings.db"), 0).getString("Detect2024bagItemsString");
    }

    TempFolder data_;
    GameWindow window_;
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
