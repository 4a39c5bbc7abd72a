/*
 * Checks how running actions use up the stage's frames: when they finish, in which order their
 * callbacks come, and what pausing, stopping or removing the node does to them. Each test starts
 * actions on a node and steps the stage, which runs at 30 frames a second, so 0.1 seconds are
 * three frames. Callbacks leave words in a journal, which noted() hands over for comparison.
 */
#include "../scene/OnStage.h"
#include "stage/actions/Actions.h"

namespace vaultlark {
namespace {

class RunningActions : public OnStage {
protected:
    // Gives up after 1000 frames, so that a stage that stays busy fails the comparison instead of
    // hanging the test.
    int framesUntilStill() {
        int frames = 0;
        for (; director().isBusy() && frames < 1000; ++frames) stage.step();
        return frames;
    }

    Node* node = put(scene());
};

TEST_F(RunningActions, TakeTheSumOfASequenceAndTheLongestOfASpawn) {
    // Each move lasts one and a half frames. The ten take 15 frames only if the time left over in
    // a frame goes to the next move; rounding each up would take 20.
    node->runAction(act::sequence(std::vector<Action*>(10, act::moveBy(0.05F, {1, 0}))));
    EXPECT_EQ(framesUntilStill(), 15);
    EXPECT_EQ(node->position(), (Vec2{10, 0}));

    node->runAction(act::sequence({act::spawn({act::delay(0.25F), act::delay(0.1F)}), act::delay(0.05F)}));
    EXPECT_EQ(framesUntilStill(), 9);
}

TEST_F(RunningActions, OfNoLengthFinishAndLetTheSequenceGoOn) {
    node->runAction(act::sequence({act::moveTo(0, {5, 5}), act::delay(0), nullptr, act::sequence({}),
                                   act::spawn({}), act::blink(0, 0), act::call(note("done"))}));
    EXPECT_EQ(framesUntilStill(), 1);
    EXPECT_EQ(node->position(), (Vec2{5, 5}));
    EXPECT_THAT(noted(), ElementsAre("done"));
}

TEST_F(RunningActions, RepeatWithoutDriftOrHanging) {
    int rounds = 0;
    int instants = 0;
    node->runAction(act::repeatForever(act::after(0.05F, [&] { ++rounds; })));
    node->runAction(act::repeatForever(act::call([&] { ++instants; })));
    stage.step(300);

    // 300 frames are 10 seconds, or 200 rounds of 0.05. The endless action of no length gets one
    // round a frame, and neither of them keeps the director busy.
    EXPECT_EQ(rounds, 200);
    EXPECT_EQ(instants, 300);
    EXPECT_FALSE(director().isBusy());
}

TEST_F(RunningActions, WaitForTheStageRunHiddenAndEndInStartingOrder) {
    const RefPtr<Node> late = create<Node>();
    late->setVisible(false);
    late->runAction(act::after(0.1F, note("first")));
    // An action doesn't age while its node is off the stage, so this second brings "first" no
    // nearer.
    stage.advance(1);
    node->runAction(act::after(0.1F, note("second")));
    late->runAction(act::after(0.1F, note("third")));
    scene().addChild(late);

    // All three end in the same frame, and go by when they were started, not node by node.
    EXPECT_EQ(framesUntilStill(), 3);
    EXPECT_THAT(noted(), ElementsAre("first", "second", "third"));
}

TEST_F(RunningActions, PauseResumeAndStopByTag) {
    node->runAction(act::moveBy(1, {30, 0}));
    node->runAction(act::after(0.7F, note("tagged"))->withTag(7));
    stage.advance(0.5);
    node->pauseActions();
    stage.advance(5);
    EXPECT_EQ(node->position(), (Vec2{15, 0}));

    node->stopActionByTag(7);
    node->resumeActions();
    EXPECT_EQ(framesUntilStill(), 15);
    EXPECT_THAT(noted(), IsEmpty());
}

TEST_F(RunningActions, GoNoFurtherOnceAPartStopsThemOrRemovesTheNode) {
    const std::vector<std::function<void(Node&)>> ends{&Node::stopAllActions, &Node::removeFromParent};
    for (const auto& end : ends) {
        Node* actor = put(scene());
        // The callback reads its captured string after it has ended its own action, so the stop or
        // removal must not destroy it while it runs.
        Action* ending = act::after(0.1F, [&, entry = std::string(40, 'x')] {
            end(*actor);
            actor->setName(entry);
            journal.emplace_back("ended");
        });
        actor->runAction(act::sequence(
            {act::spawn({ending, act::after(0.1F, note("beside"))}), act::call(note("after"))}));
        actor->runAction(act::after(0.1F, note("other")));
        stage.advance(1);
        EXPECT_THAT(noted(), ElementsAre("ended"));
    }
}

TEST_F(RunningActions, CanRemoveTheirNode) {
    const WeakPtr<Node> spark = node;
    node->runAction(act::sequence({act::fadeOut(0.1F), act::removeSelf()}));
    EXPECT_EQ(framesUntilStill(), 3);
    EXPECT_FALSE(spark);
}

TEST_F(RunningActions, StartOverWhenRunAgainFromTheirOwnCallback) {
    int rounds = 0;
    Action* round = nullptr;
    round = act::sequence({act::moveBy(0.1F, {3, 0}), act::call([&] {
                               // Running the action again from inside drops the rest of that
                               // round, so "finished" comes once, after three rounds of three
                               // frames.
                               if (++rounds < 3) node->runAction(round);
                           }),
                           act::call(note("finished"))});
    node->runAction(round);

    EXPECT_EQ(framesUntilStill(), 9);
    EXPECT_EQ(node->position(), (Vec2{9, 0}));
    EXPECT_THAT(noted(), ElementsAre("finished"));
}

}  // namespace
}  // namespace vaultlark
