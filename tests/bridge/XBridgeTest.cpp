/*
 * Checks `XBridge` in both directions. Requests are read back from the shell's record, and
 * `report` plays the shell's answers on a thread of its own. The reward for a finished video waits
 * for the next `stage.step()`, which runs it on the main thread.
 */
#include "bridge/XBridge.h"

#include <thread>

#include "ShellTest.h"
#include "stage/services/Java.h"

namespace vaultlark {
namespace {

using testing::ElementsAre;
using XBridgeTest = ShellTest;

TEST_F(XBridgeTest, RequestsReachTheShellWithTheirArguments) {
    XBridge::showReview();
    XBridge::popProductViewController("shop.🗝");
    XBridge::showMoreGame();
    XBridge::sendMail();
    XBridge::jumpToLine();
    XBridge::hideNativeAD();
    EXPECT_EQ(takeCalls(),
              "gotoComment()jumpToGPWithID(shop.🗝)showMoreGame()sendEmail()jumpToLine()hideNativeAD()");

    XBridge::showNativeAD(10.9F, 20.5F, 300.99F, 50);
    // Fractions are cut towards zero, so -0.5 gives 0 and -1.9 gives -1. A value beyond the range
    // stops at the largest int, and a NaN becomes 0.
    XBridge::showNativeAD(-0.5F, -1.9F, 1e30F, std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(takeCalls(), "showNativeAD(10|20|300|50)showNativeAD(0|-1|2147483647|0)");
}

TEST_F(XBridgeTest, RequestsThatTheShellDoesNotServeAreOnlyTraced) {
    bool closed = false;
    EXPECT_TRUE(XBridge::showScreenAD([&] { closed = true; }));
    XBridge::addLocalPush(60, "key", "", "", "text", false);
    XBridge::removeLocalPush("key");
    report("screenFinished");
    stage.step();

    EXPECT_FALSE(closed);
    EXPECT_EQ(takeCalls(), "");
    EXPECT_THAT(log.traces(),
                ElementsAre("XBridge::showScreenAD()", "XBridge::addLocalPush(60, key, , , text, false)",
                            "XBridge::removeLocalPush(key)"));
}

TEST_F(XBridgeTest, VideoIsReadyWhileTheShellSaysSo) {
    EXPECT_FALSE(XBridge::isVideoADReay());
    report("videoReady", 1);
    EXPECT_TRUE(XBridge::isVideoADReay());
    report("videoReady", 0);
    EXPECT_FALSE(XBridge::isVideoADReay());
}

TEST_F(XBridgeTest, TheLatestRewardRunsOnceOnTheMainThread) {
    std::vector<std::thread::id> rewards;
    // The second request replaces this reward, and the second `videoFinished` finds none left to
    // run.
    XBridge::showMoviewAD([] { ADD_FAILURE() << "a replaced reward ran"; });
    XBridge::showMoviewAD([&] { rewards.push_back(std::this_thread::get_id()); });
    EXPECT_EQ(takeCalls(), "showVideoAD()showVideoAD()");

    report("videoFinished");
    report("videoFinished");
    EXPECT_TRUE(rewards.empty());
    stage.step();
    EXPECT_THAT(rewards, ElementsAre(std::this_thread::get_id()));
}

TEST_F(XBridgeTest, ARewardMayAskForAnotherVideo) {
    std::vector<std::string> rewards;
    // The running reward stores a new one in its own place and only then reads `name`. The string
    // is too long for the in-place buffer, so a memory checker would notice if the closure had
    // been destroyed while it ran.
    XBridge::showMoviewAD([&rewards, name = std::string("a name too long to be stored in place")] {
        XBridge::showMoviewAD([&rewards] { rewards.emplace_back("second"); });
        rewards.push_back(name);
    });
    for (int video = 0; video < 2; ++video) {
        report("videoFinished");
        stage.step();
    }
    EXPECT_THAT(rewards, ElementsAre("a name too long to be stored in place", "second"));
}

TEST_F(XBridgeTest, NoRewardIsKeptWithoutAShell) {
    JavaVM* vm = nullptr;
    JNI_GetCreatedJavaVMs(&vm, 1, nullptr);
    // From here the game has no shell. The machine must be set again before `report`, which goes
    // through Java itself.
    setJavaVm(nullptr);
    EXPECT_TRUE(XBridge::showMoviewAD([] { ADD_FAILURE() << "rewarded without a video"; }));
    XBridge::showReview();
    setJavaVm(vm);

    report("videoFinished");
    stage.step();
    EXPECT_EQ(takeCalls(), "");
}

}  // namespace
}  // namespace vaultlark
