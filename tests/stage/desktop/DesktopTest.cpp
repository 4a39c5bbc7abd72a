// Plays the window probe on an X server of the test's own.
#include "stage/desktop/Desktop.h"

#include <gmock/gmock.h>

#include <csignal>

#include "support/VirtualDisplay.h"

namespace vaultlark {
namespace {

// Runs the probe as a process of its own and talks to it through xdotool and the lines it prints.
// The probes that one test starts share a folder, so what one has saved there is found by the
// next.
class DesktopTest : public testing::Test {
protected:
    ChildProcess startProbe(const std::string& renderer = "opengl") {
        return display_.start({"SDL_RENDER_DRIVER=" + renderer, WINDOW_PROBE, folder_.path()});
    }

    void xdotool(const std::string& commands) { display_.xdotool(commands); }

    TempFolder folder_;
    // Leaves a margin of 100 round the probe's window.
    VirtualDisplay display_{762, 1200};
};

TEST_F(DesktopTest, TheWindowShowsWhatTheHeadlessStageDraws) {
    for (const char* renderer : {"opengl", "software"}) {
        ChildProcess probe = startProbe(renderer);
        // Waiting for the first line makes sure that the probe is up before its card is read. The
        // launch number is left open, as the second renderer's probe finds the first one's folder.
        ASSERT_THAT(probe.readLine(), testing::StartsWith("launch"));
        const Bitmap card = Bitmap::decode(folder_.read("card.png"), "card.png").value();
        EXPECT_TRUE(display_.comesToShow(card, 0.002))
            << renderer << " differs by " << display_.differenceFrom(card);
    }
}

TEST_F(DesktopTest, InputReachesTheGameAlsoAfterAResize) {
    ChildProcess probe = startProbe();
    ASSERT_EQ(probe.readLine(), "launch 1");
    // The window's corner is at 100, 100, so this points 75 to the right and 100 down in it. The
    // right click, button 3, gets no line; button 4 is the wheel.
    xdotool("mousemove 175 200 click 3 click 1 click 4 key space");
    EXPECT_EQ(probe.readLine(), "touch 2 24");
    EXPECT_EQ(probe.readLine(), "wheel up");
    EXPECT_EQ(probe.readLine(), "shaken");

    // Half as high, between bars; the click on a bar is no touch.
    xdotool(
        "search --name Probe windowsize --sync 562 500 mousemove 110 150 click 1 mousemove 278 150 click 1");
    // The picture is now 281 wide between bars of about 140. The first click, 10 into the window,
    // hits a bar. The second, at 178, is about 37.5 into the picture, half of the earlier 75, and
    // so the same touch.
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
    // The click at 175, 200 would have printed "touch 2 24" in between, had the box let it
    // through. Return closes the box, and the next click counts again.
    EXPECT_EQ(probe.readLine(), "touch 4 24");
}

TEST_F(DesktopTest, SignalsAreANormalExitThatWritesUnflushedSettings) {
    int launches = 0;
    // Each launch number proves that the exit before it saved the count: launch 2 speaks for
    // SIGTERM and launch 3 for SIGINT.
    for (const int signal : {SIGTERM, SIGINT, SIGTERM}) {
        ChildProcess probe = startProbe();
        ASSERT_EQ(probe.readLine(), "launch " + std::to_string(++launches));
        EXPECT_EQ(probe.stop(signal), 0);
    }
}

TEST(Desktop, NoDisplayIsAClearFailure) {
    const TempFolder folder;
    // The emptied environment has no DISPLAY. The shell joins the error output to the one that is
    // read, and exec leaves the probe's own exit code to wait for.
    ChildProcess probe({"env", "-i", "ASAN_OPTIONS=detect_leaks=0", "sh", "-c", "exec \"$0\" \"$1\" 2>&1",
                        WINDOW_PROBE, folder.path()});
    EXPECT_THAT(probe.readAll(), testing::HasSubstr("can't open a window"));
    EXPECT_EQ(probe.wait(), 1);
}

}  // namespace
}  // namespace vaultlark
