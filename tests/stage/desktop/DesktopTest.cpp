// Plays the window probe on an X server of the test's own.
#include "stage/desktop/Desktop.h"

#include <gmock/gmock.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <thread>

#include "stage/render/Bitmap.h"
#include "support/ChildProcess.h"
#include "support/TempFolder.h"

namespace vaultlark {
namespace {

// The probe's window lies in the middle of the screen.
constexpr int kScreenWidth = 762;
constexpr int kScreenHeight = 1200;
constexpr int kMargin = 100;

class DesktopTest : public testing::Test {
protected:
    ChildProcess startProbe(const std::string& renderer = "opengl") {
        // The graphics driver's leaks aren't ours.
        return ChildProcess({"env", display_, "SDL_VIDEODRIVER=x11", "SDL_RENDER_DRIVER=" + renderer,
                             "ASAN_OPTIONS=detect_leaks=0", WINDOW_PROBE, folder_.path()});
    }

    void xdotool(const std::string& commands) {
        ASSERT_EQ(ChildProcess({"env", display_, "sh", "-c", "xdotool " + commands}).wait(), 0);
    }

    // The share of the window's pixels that differ visibly from the picture.
    double differenceFrom(const Bitmap& expected) const {
        // The server's screen file ends with its pixels.
        const std::string dump = folder_.read("Xvfb_screen0");
        Bitmap screen(kScreenWidth, kScreenHeight);
        const std::size_t bytes = std::size_t{kScreenHeight} * screen.bytesPerRow();
        std::memcpy(screen.data(), dump.data() + dump.size() - bytes, bytes);
        for (int i = 0; i < kScreenWidth * kScreenHeight; ++i) screen.data()[i] |= 0xff000000;
        int different = 0;
        for (int y = 0; y < expected.height(); ++y) {
            for (int x = 0; x < expected.width(); ++x) {
                const Color a = expected.colorAt(x, y);
                const Color b = screen.colorAt(x + kMargin, y + kMargin);
                different += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 30 ? 1 : 0;
            }
        }
        return static_cast<double>(different) / (expected.width() * expected.height());
    }

    bool comesToShow(const Bitmap& expected) const {
        for (int attempt = 0; attempt < 100; ++attempt) {
            if (differenceFrom(expected) < 0.002) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return false;
    }

    TempFolder folder_;
    ChildProcess server_{{"Xvfb", "-displayfd", "1", "-noreset", "-fbdir", folder_.path(), "-screen", "0",
                          std::to_string(kScreenWidth) + "x" + std::to_string(kScreenHeight) + "x24"}};
    std::string display_ = "DISPLAY=:" + server_.readLine();
};

TEST_F(DesktopTest, TheWindowShowsWhatTheHeadlessStageDraws) {
    for (const char* renderer : {"opengl", "software"}) {
        ChildProcess probe = startProbe(renderer);
        ASSERT_THAT(probe.readLine(), testing::StartsWith("launch"));
        const Bitmap card = Bitmap::decode(folder_.read("card.png"), "card.png").value();
        EXPECT_TRUE(comesToShow(card)) << renderer << " differs by " << differenceFrom(card);
    }
}

TEST_F(DesktopTest, InputReachesTheGameAlsoAfterAResize) {
    ChildProcess probe = startProbe();
    ASSERT_EQ(probe.readLine(), "launch 1");
    xdotool("mousemove 175 200 click 3 click 1 click 4 key space");
    EXPECT_EQ(probe.readLine(), "touch 2 24");
    EXPECT_EQ(probe.readLine(), "wheel up");
    EXPECT_EQ(probe.readLine(), "shaken");

    // Half as high, between bars; the click on a bar is no touch.
    xdotool(
        "search --name Probe windowsize --sync 562 500 mousemove 110 150 click 1 mousemove 278 150 click 1");
    EXPECT_EQ(probe.readLine(), "touch 2 24");

    xdotool("search --name Probe windowunmap --sync");
    EXPECT_EQ(probe.readLine(), "background");
    xdotool("search --name Probe windowmap --sync");
    EXPECT_EQ(probe.readLine(), "foreground");
}

TEST_F(DesktopTest, AMessageBoxTakesTheTouchesUntilItIsClosed) {
    ChildProcess probe = startProbe();
    ASSERT_EQ(probe.readLine(), "launch 1");
    xdotool("mousemove 175 1062 click 1 mousemove 175 200 click 1 key Return mousemove 250 200 click 1");
    EXPECT_EQ(probe.readLine(), "touch 2 1");
    EXPECT_EQ(probe.readLine(), "touch 4 24");
}

TEST_F(DesktopTest, SignalsAreANormalExitThatWritesUnflushedSettings) {
    int launches = 0;
    for (const int signal : {SIGTERM, SIGINT, SIGTERM}) {
        ChildProcess probe = startProbe();
        ASSERT_EQ(probe.readLine(), "launch " + std::to_string(++launches));
        EXPECT_EQ(probe.stop(signal), 0);
    }
}

TEST(Desktop, NoDisplayIsAClearFailure) {
    const TempFolder folder;
    ChildProcess probe({"env", "-i", "ASAN_OPTIONS=detect_leaks=0", "sh", "-c", "exec \"$0\" \"$1\" 2>&1",
                        WINDOW_PROBE, folder.path()});
    std::string output;
    for (std::string line = probe.readLine(); !line.empty(); line = probe.readLine()) output += line;
    EXPECT_THAT(output, testing::HasSubstr("can't open a window"));
    EXPECT_EQ(probe.wait(), 1);
}

}  // namespace
}  // namespace vaultlark
