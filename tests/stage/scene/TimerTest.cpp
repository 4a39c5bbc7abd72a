/*
 * Checks when named timers fire as frames of chosen lengths go by, and what happens when a
 * callback replaces its own timer or removes its node. A plain stage step lasts 1/30 second, while
 * the director can be stepped by any time.
 */
#include "OnStage.h"

namespace vaultlark {
namespace {

using Timers = OnStage;

TEST_F(Timers, FireOnTheirFrameAndKeepTheirTimeWhenScheduledAgain) {
    scene().scheduleOnce("door", 0.5F, note("old"));
    stage.step(10);
    // Scheduling the same name again swaps the callback but keeps the time already run. Half a
    // second is 15 frames, so "new" fires on the 15th frame, not the 25th.
    scene().scheduleOnce("door", 0.5F, note("new"));
    stage.step(4);
    EXPECT_THAT(noted(), IsEmpty());
    stage.step();
    EXPECT_THAT(noted(), ElementsAre("new"));
    EXPECT_FALSE(scene().isScheduled("door"));
}

TEST_F(Timers, KeepTheirRateWhateverTheFrames) {
    const std::vector<std::vector<double>> rhythms{
        {1.0 / 30}, {0.031, 2.0 / 30 - 0.031}, {1.0 / 20}, {1.0 / 60}};
    for (const auto& rhythm : rhythms) {
        int ticks = 0;
        scene().schedule("tick", 1.0F / 30, [&] { ++ticks; });
        // Stops a hair short of 100 seconds, so that rounding in the sum doesn't add a frame. With
        // frames of 1/20 second, 2000 frames must yield 3000 ticks, so some frames tick more than
        // once.
        for (const double end = director().now() + 100 - 1e-6; director().now() < end;) {
            for (const double seconds : rhythm) director().step(seconds);
        }
        scene().unschedule("tick");
        EXPECT_EQ(ticks, 3000) << rhythm.front();
    }
}

TEST_F(Timers, DontAnswerAStallWithABurst) {
    scene().schedule("tick", 0.5F, note("tick"));
    // The stall spans 120 intervals, yet one tick is all that comes of it.
    director().step(60);
    EXPECT_THAT(noted(), ElementsAre("tick"));
}

TEST_F(Timers, MayBeChangedByTheirOwnCallback) {
    // The entry is read after the timer has been replaced, so the running callback must stay alive
    // until it returns. Its 40 characters exceed the usual in-place string buffer and live on the
    // heap.
    scene().scheduleOnce("once", 0, [this, entry = std::string(40, 'a')] {
        scene().scheduleOnce("once", 0, note("again"));
        journal.push_back(entry.substr(0, 1));
    });
    scene().schedule("often", 0, [this, entry = std::string(40, 'b')] {
        scene().schedule("often", 0, [this] {
            scene().unschedule("often");
            journal.emplace_back("last");
        });
        journal.push_back(entry.substr(0, 1));
    });

    stage.step();
    EXPECT_THAT(noted(), ElementsAre("a", "b"));
    stage.step(5);
    EXPECT_THAT(noted(), ElementsAre("last", "again"));
}

TEST_F(Timers, EndWithTheirNodeEvenWithinAFrame) {
    Node* owner = put(scene());
    owner->schedule("first", 0.01F, [this, owner] {
        owner->removeFromParent();
        journal.emplace_back("first");
    });
    // Due in the same frame as the first timer, whose callback takes the node away before this
    // one's turn.
    owner->schedule("second", 0.01F, note("second"));
    stage.step(3);
    EXPECT_THAT(noted(), ElementsAre("first"));
}

}  // namespace
}  // namespace vaultlark
