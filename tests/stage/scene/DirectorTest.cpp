/*
 * Drives the director frame by frame and checks how it orders work: scene changes, posted calls,
 * timers and actions wait for a frame, while a settings flush made during a touch does not.
 * Callbacks write to the fixture's journal, so a test can compare both what ran and in which
 * order. Other tests check what the director tells its loop: how long it may sleep, whether it is
 * busy and whether a redraw is due.
 */
#include "stage/scene/Director.h"

#include <atomic>
#include <cmath>
#include <thread>

#include "OnStage.h"
#include "stage/actions/Actions.h"
#include "stage/services/SettingsStore.h"

namespace vaultlark {
namespace {

using TheDirector = OnStage;

TEST_F(TheDirector, ReplacesTheSceneAtTheNextFrameWithTheLastOneAskedFor) {
    const WeakPtr<Node> old = &scene();
    scene().whenLeaving(note("left"));
    // Due after 0.01 seconds, so within the next frame of 1/30 second; it stays silent because the
    // scene is replaced before its actions run.
    scene().runAction(act::after(0.01F, note("too late")));
    auto* last = create<Scene>();
    auto* door = put<Widget>(scene(), {{}, {100, 100}});
    door->setTouchEnabled(true);
    // The listener's RefPtr keeps the new scene alive until the director takes it over.
    onTap(door, [&, last = RefPtr(last)] {
        journal.emplace_back("tapped");
        director().replaceScene(create<Scene>());
        director().replaceScene(last);
    });

    // The journal ends up with a single "tapped": once a replacement has been asked for, the old
    // scene hears no further taps, though it stays the running scene until the step.
    for (int tap = 0; tap < 2; ++tap) {
        stage.touch(TouchPhase::Began, {50, 50});
        stage.touch(TouchPhase::Ended, {50, 50});
    }
    EXPECT_EQ(&scene(), old.get());
    stage.step();

    EXPECT_EQ(&scene(), last);
    EXPECT_TRUE(last->isRunning());
    EXPECT_FALSE(old);
    EXPECT_THAT(noted(), ElementsAre("tapped", "left"));
}

TEST_F(TheDirector, RunsCallsPostedFromManyThreadsAndWakesTheLoop) {
    std::atomic<int> wakeUps = 0;
    director().setWakeUp([&] { ++wakeUps; });
    // A plain int will do, as posted calls run on the main thread. The wake-up counter is atomic
    // because several threads post at once.
    int calls = 0;
    {
        std::vector<std::jthread> threads;
        for (int thread = 0; thread < 4; ++thread) {
            threads.emplace_back([&] {
                for (int call = 0; call < 500; ++call) director().postToMainThread([&] { ++calls; });
            });
        }
        // Frames run while the threads are still posting. The jthreads join at the end of this
        // block, so the step after it finds whatever is left of the 4 * 500 calls.
        stage.step(20);
    }
    stage.step();
    // Detaches the callback, which refers to a local counter.
    director().setWakeUp({});

    EXPECT_EQ(calls, 2000);
    EXPECT_EQ(wakeUps, 2000);
}

TEST_F(TheDirector, LeavesWhatAFrameStartsToTheNext) {
    director().postToMainThread([&] {
        director().postToMainThread(note("post"));
        scene().runAction(act::call(note("action")));
        scene().scheduleOnce("timer", 0, note("timer"));
    });
    EXPECT_EQ(director().secondsUntilNextEvent(), 0);
    // This frame runs the outer call. What that call posts, runs and schedules has to wait for the
    // next frame, even the timer with an interval of 0.
    stage.step();
    EXPECT_THAT(noted(), IsEmpty());
    stage.step();
    EXPECT_THAT(noted(), ElementsAre("post", "timer", "action"));
}

TEST_F(TheDirector, LetsTheLoopSleepUntilSomethingMoves) {
    Node* ball = put(scene());
    // Taking the request also clears it, so the one left by adding the ball doesn't count below.
    director().takeRedrawRequest();
    EXPECT_TRUE(std::isinf(director().secondsUntilNextEvent()));

    scene().schedule("clock", 30, {});
    EXPECT_NEAR(director().secondsUntilNextEvent(), 30, 1e-6);
    EXPECT_FALSE(director().isBusy());

    ball->runAction(act::sequence({act::delay(10), act::moveBy(1, {30, 0})}));
    director().step(4);
    // The delay has 10 - 4 = 6 seconds left and the clock 26, and the nearer one counts. A delay
    // makes the director busy but asks for no redraw.
    EXPECT_NEAR(director().secondsUntilNextEvent(), 6, 1e-6);
    EXPECT_TRUE(director().isBusy());
    EXPECT_FALSE(director().takeRedrawRequest());

    // At 10.5 seconds the move is half a second in: the time left over from the delay carries into
    // it, giving 30 * 0.5 = 15.
    director().step(6.5);
    EXPECT_EQ(ball->position(), (Vec2{15, 0}));
    EXPECT_EQ(director().secondsUntilNextEvent(), 0);
    EXPECT_TRUE(director().takeRedrawRequest());
}

TEST_F(TheDirector, IsAskedToRedrawOnlyForWhatCanBeSeen) {
    const RefPtr<Node> node = put(scene());
    // The changes run in order and build on one another: setting the same position again, scaling
    // a child of a hidden node and moving a removed node ask for no redraw.
    const std::vector<std::pair<Callback, bool>> changes{
        {[&] { node->setPosition({1, 1}); }, true},  {[&] { node->setPosition({1, 1}); }, false},
        {[&] { node->setScale(2); }, true},          {[&] { node->setRotation(5); }, true},
        {[&] { node->setAnchor({1, 1}); }, true},    {[&] { node->setContentSize({1, 1}); }, true},
        {[&] { node->setColor(kBlack); }, true},     {[&] { node->setOpacity(9); }, true},
        {[&] { node->setVisible(false); }, true},    {[&] { put(*node)->setScale(3); }, false},
        {[&] { node->setVisible(true); }, true},     {[&] { node->removeFromParent(); }, true},
        {[&] { node->setPosition({2, 2}); }, false}, {[&] { scene().addChild(node); }, true}};
    director().takeRedrawRequest();
    for (std::size_t index = 0; index < changes.size(); ++index) {
        changes[index].first();
        EXPECT_EQ(director().takeRedrawRequest(), changes[index].second) << "change " << index;
    }
}

TEST_F(TheDirector, StandsStillWhileStopped) {
    scene().runAction(act::after(0.1F, note("done")));
    director().stopAnimation();
    stage.advance(1);
    EXPECT_THAT(noted(), IsEmpty());
    EXPECT_TRUE(std::isinf(director().secondsUntilNextEvent()));

    director().startAnimation();
    stage.advance(0.1);
    EXPECT_THAT(noted(), ElementsAre("done"));
}

TEST_F(TheDirector, SavesWhatATouchFlushedWithoutWaitingForAFrame) {
    scene().listenToTouches([](const Touch&) {
        store().setInt("keys", 3);
        store().flush();
    });
    stage.touch(TouchPhase::Began, {1, 1});

    SettingsDatabase::Values saved;
    // Reads the file through a second database object with no step in between, so the touch itself
    // must have brought the value to disk.
    SettingsDatabase(folder.path("home/settings.db")).read(saved);
    EXPECT_EQ(saved["keys"], "3");
}

TEST_F(TheDirector, FeedsAccelerationListenersWhileTheSensorIsOn) {
    Node* box = put(scene());
    box->listenToAcceleration([this, box](const Acceleration& reading) {
        // The listener removes itself and then goes on using its captures, so it has to outlive
        // its own call. Reading 1 comes before the sensor is on, and reading 3 after the listener
        // is gone.
        box->listenToAcceleration({});
        journal.push_back(std::to_string(static_cast<int>(reading.x)));
    });
    director().dispatchAcceleration({.x = 1});
    director().setAccelerometerEnabled(true);
    director().dispatchAcceleration({.x = 2});
    director().dispatchAcceleration({.x = 3});
    EXPECT_THAT(noted(), ElementsAre("2"));
}

}  // namespace
}  // namespace vaultlark
