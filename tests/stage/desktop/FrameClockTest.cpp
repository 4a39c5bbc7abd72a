/*
 * Checks when the clock asks for its next frame and how much time a frame passes on to actions and
 * timers. The tests hand it made-up times in seconds, so that long sleeps and stalls cost no
 * waiting.
 */
#include <cmath>

#include "../render/DrawingTest.h"
#include "stage/actions/Actions.h"
#include "stage/desktop/FrameClock.h"

namespace vaultlark {
namespace {

class FrameClockTest : public DrawingTest {
protected:
    // Spends the first frame at time 0, so that each test begins with a clock that has already
    // run.
    FrameClockTest() { clock_.stepFrame(0); }

    Node* node_ = add(create<Node>());
    FrameClock clock_{0};
};

TEST_F(FrameClockTest, WhatInputStartsAfterALongSleepRunsFromItsBeginning) {
    EXPECT_TRUE(std::isinf(clock_.nextFrameTime(false)));
    clock_.catchUp(100);
    node_->runAction(act::moveBy(1, {100, 0}));
    clock_.noteInput();
    EXPECT_LE(clock_.nextFrameTime(false), 100);
    // A hundredth of a second at 100 a second is 1; with the sleep counted in, the move would be
    // over, at 100.
    clock_.stepFrame(100.01);
    EXPECT_NEAR(node_->position().x, 1, 0.01);
}

TEST_F(FrameClockTest, ATimerKeepsItsTimeThroughSleepsAndPosts) {
    bool fired = false;
    node_->scheduleOnce("late", 10, [&fired] { fired = true; });
    clock_.stepFrame(0);
    director().postToMainThread([] {});
    clock_.stepFrame(4);
    // The frame woken by the post at 4 must not start the wait afresh, which would put the timer
    // at 14.
    EXPECT_NEAR(clock_.nextFrameTime(false), 10, 0.01);
    clock_.stepFrame(10.001);
    EXPECT_TRUE(fired);
}

TEST_F(FrameClockTest, LateFramesKeepTheBeatAndAStallSkipsLittle) {
    node_->runAction(act::moveBy(10, {1000, 0}));
    clock_.noteInput();
    for (int frame = 0; frame < 30; ++frame) clock_.stepFrame(clock_.nextFrameTime(false) + 0.005);
    // Each frame came 5 ms late, yet the next is due on the beat, not 0.15 seconds behind it.
    EXPECT_NEAR(clock_.nextFrameTime(false), 31.0 / 30, 1e-6);
    clock_.stepFrame(6);
    // The move had reached about 100 after one second. Passing on the whole stall would take it to
    // 600.
    EXPECT_LT(node_->position().x, 115);
}

}  // namespace
}  // namespace vaultlark
