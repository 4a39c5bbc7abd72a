/*
 * Plays the timeline of one small chest scene and checks node properties, the order of events and
 * when the stage may rest. The fixture loads the tree once, while use fetches a new timeline whose
 * callbacks write into the shared list heard. Play picks the range of frames, and runAction on the
 * chest then binds the timeline to that tree; tests that call run do both. In these files, which
 * name no rate, one step moves the timeline by one frame, so step counts can be read as frame
 * numbers.
 */
#include "../services/ServicesFixture.h"
#include "stage/loading/SceneLoader.h"

namespace vaultlark {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The events are deliberately out of frame order, since playback has to sort them out. The two
// animations share no frames and no tracks: open moves the lid, glow works on the key and the
// root's colour.
constexpr const char* kChest = R"({
  "root": {"size": [100, 100], "children": [{"name": "lid", "pin": [1, 0]}, {"name": "key"}]},
  "timeline": {
    "animations": {"open": [0, 10], "glow": [20, 30]},
    "events": [{"frame": 10, "name": "bang"}, {"frame": 0, "name": "creak"}, {"frame": 5, "name": "half"},
               {"frame": 25, "name": "shine"}],
    "tracks": [
      {"node": "lid", "property": "position", "keys": [[0, [0, 0]], [10, [10, 100]]]},
      {"node": "lid", "property": "rotation", "keys": [[0, 5, "hold"], [10, 90]]},
      {"node": "lid", "property": "scale", "keys": [[0, [0, 0], "in"], [10, [1, 2]]]},
      {"node": "key", "property": "opacity", "keys": [[20, 0, "back"], [30, 255]]},
      {"node": "key", "property": "visible", "keys": [[25, false]]},
      {"node": "", "property": "color", "keys": [[20, "#000000"], [30, "#c86400"]]}]}})";

class TimelineTest : public ServicesFixture {
protected:
    TimelineTest() {
        package.write("chest.csb", kChest);
        chest = loadNode("chest.csb");
        lid = find(chest, "lid");
        key = find(chest, "key");
        director().replaceScene(sceneWith(chest));
        // The scene change takes effect with this step; the actions that the tests start need a
        // running scene.
        step();
        use("chest.csb");
    }

    void use(std::string_view file) {
        // Replaces only the fixture's reference. A timeline that is already running on a node goes
        // on and still reports to heard.
        timeline = loadTimeline(file);
        timeline->setFrameEventCallback([this](const std::string& event) { heard.push_back(event); });
        timeline->setLastFrameCallback([this] { heard.emplace_back("last"); });
    }

    void run(std::string_view animation, Playback playback = Playback::Once) {
        ASSERT_TRUE(timeline->play(animation, playback));
        chest->runAction(timeline);
    }

    // The lid and the key are plain pointers into this tree and are valid only while it keeps
    // those children.
    RefPtr<Node> chest;
    Node* lid = nullptr;
    Node* key = nullptr;
    RefPtr<Timeline> timeline;
    std::vector<std::string> heard;
};

TEST_F(TimelineTest, ALoopThatNobodySeesOrHearsLetsTheStageSleep) {
    const auto sleeps = [] { return director().secondsUntilNextEvent() > 0; };
    run("open", Playback::Loop);
    // The open animation touches nothing but the lid, so hiding it leaves nothing to see. The
    // stage still can't sleep, because the callbacks would be missed.
    lid->setVisible(false);
    EXPECT_FALSE(sleeps());
    timeline->setFrameEventCallback(nullptr);
    timeline->setLastFrameCallback(nullptr);
    EXPECT_TRUE(sleeps());
    lid->setVisible(true);
    EXPECT_FALSE(sleeps());

    package.write("blink.csb", R"({"root": {}, "timeline": {"tracks": [
        {"node": "key", "property": "visible", "keys": [[0, false], [5, true], [10, true]]}]}})");
    // The first loop is still running on the chest. With the lid hidden it no longer keeps the
    // stage awake, so the last check depends on the new timeline alone.
    lid->setVisible(false);
    timeline = loadTimeline("blink.csb");
    timeline->play(Playback::Loop);
    chest->runAction(timeline);
    EXPECT_FALSE(key->isVisible());
    // The key is hidden at this moment, but the track itself will show it at frame 5, so a hidden
    // node is no reason to sleep here.
    EXPECT_FALSE(sleeps());
}

TEST_F(TimelineTest, AnAnimationFollowsItsKeysAndLandsExactlyOnTime) {
    timeline->setAnimationEndCallback("open", [this] { heard.emplace_back("opened"); });
    timeline->setAnimationEndCallback("glow", [this] { heard.emplace_back("glowed"); });
    // The lid is pinned to the right edge, so widening the chest from 100 to 300 shifts it by 200.
    // The track's values are added to that: halfway from 0 to 10 gives 205.
    chest->setContentSize({300, 100});
    run("open");
    // The first keys apply as soon as the action starts, before any step.
    EXPECT_EQ(lid->rotation(), 5);
    step(5);
    EXPECT_EQ(lid->position(), (Vec2{205, 50}));
    EXPECT_EQ(lid->rotation(), 5);
    // Linear scaling would be at 0.5 here; the "in" easing starts slowly and lags behind.
    EXPECT_LT(lid->scale().x, 0.4F);
    step(4);
    EXPECT_THAT(heard, ElementsAre("creak", "half"));
    step();
    EXPECT_EQ(lid->position(), (Vec2{210, 100}));
    EXPECT_EQ(lid->rotation(), 90);
    EXPECT_EQ(lid->scale(), (Vec2{1, 2}));
    EXPECT_FALSE(director().isBusy());
    step(30);
    // At the end the frame's event comes first, then the animation's own callback, then the
    // last-frame callback. Thirty more steps add nothing, and the callback for glow stays silent.
    EXPECT_THAT(heard, ElementsAre("creak", "half", "bang", "opened", "last"));
}

TEST_F(TimelineTest, AnAnimationLeavesTheTracksOfOthersAlone) {
    run("glow");
    step(4);
    EXPECT_TRUE(key->isVisible());
    step();
    EXPECT_FALSE(key->isVisible());
    // Frame 25 is halfway from 20 to 30, so the colour is half of (200, 100, 0).
    EXPECT_EQ(chest->color(), (Color{100, 50, 0}));
    step(2);
    // The "back" easing runs past its target before settling. Opacity has to stop at 255, as a
    // larger value would come out small in a byte.
    EXPECT_EQ(key->opacity(), 255) << "an overshoot must not wrap round";
    EXPECT_EQ(lid->position(), Vec2());
    EXPECT_THAT(heard, ElementsAre("shine"));
}

TEST_F(TimelineTest, OneLongStepSkipsNoEvent) {
    // Without a name the whole timeline plays, from frame 0 through both animations.
    timeline->play(Playback::Once);
    chest->runAction(timeline);
    director().step(60);
    EXPECT_THAT(heard, ElementsAre("creak", "half", "bang", "shine", "last"));
}

TEST_F(TimelineTest, ALoopKeepsItsRateAndSurvivesTheCacheBeingCleared) {
    run("open", Playback::Loop);
    // The running timeline has to keep its own hold on the file's data.
    clearSceneFileCache();
    step(23);
    EXPECT_THAT(heard,
                ElementsAre("creak", "half", "bang", "last", "creak", "half", "bang", "last", "creak"));
    // Two rounds take 20 of the 23 steps. Three steps into the third round, y is 3/10 of 100.
    EXPECT_FLOAT_EQ(lid->position().y, 30);
    EXPECT_FALSE(director().isBusy());
}

TEST_F(TimelineTest, WithNothingToPlayTheLastFrameComesExactlyOnce) {
    EXPECT_FALSE(timeline->play("absent", Playback::Once));
    EXPECT_THAT(log.faults(), ElementsAre(R"(chest.csb: no animation "absent")"));
    chest->runAction(timeline);
    package.write("empty.csb", R"({"root": {}})");
    // A timeline of no length ends after one round even when told to loop; otherwise it would go
    // round forever within a step.
    for (const Playback playback : {Playback::Once, Playback::Loop}) {
        use("empty.csb");
        timeline->play(playback);
        chest->runAction(timeline);
    }
    EXPECT_THAT(heard, IsEmpty());
    step(5);
    // One from the failed play, one from each playback mode.
    EXPECT_THAT(heard, ElementsAre("last", "last", "last"));
    EXPECT_EQ(lid->position(), Vec2());
    EXPECT_FALSE(chest->hasActions());
}

TEST_F(TimelineTest, ACallbackMayStopItOrRemoveItsNode) {
    const Callback endings[] = {[this] { chest->stopAllActions(); },
                                [this] { std::exchange(chest, nullptr)->removeFromParent(); }};
    for (const Callback& ending : endings) {
        use("chest.csb");
        // The callback replaces itself and then still uses what it captured, so the running
        // closure must outlive the replacement. It holds a plain pointer, since a RefPtr would
        // make the timeline own itself.
        timeline->setFrameEventCallback([&, self = timeline.get()](const std::string& event) {
            ending();
            self->setFrameEventCallback([this](const std::string&) { heard.emplace_back("too late"); });
            heard.push_back(event);
        });
        run("open");
        // From here only the running action keeps the timeline alive, and the callback ends that
        // action in the middle of the step.
        timeline = nullptr;
        // The step is long enough to pass all events of open, so any that came after the first
        // would be heard.
        director().step(60);
        step();
    }
    EXPECT_THAT(heard, ElementsAre("creak", "creak"));
}

TEST_F(TimelineTest, ACallbackMayPlayItAgain) {
    for (const bool runsAgain : {false, true}) {
        heard.clear();
        timeline->setAnimationEndCallback("open", [&] {
            timeline->play("glow", Playback::Once);
            if (runsAgain) chest->runAction(timeline);
        });
        run("open");
        // Ten steps finish open and nine more bring glow to frame 29, past "shine" at 25 but short
        // of its end. Running the action a second time must not double the speed or the events.
        step(19);
        EXPECT_THAT(heard, ElementsAre("creak", "half", "bang", "last", "shine"));
        step();
        EXPECT_EQ(heard.back(), "last");
        EXPECT_FALSE(chest->hasActions());
    }
}

TEST_F(TimelineTest, PlaysInsideAnotherFilesTreeAndSkipsNodesThatAreGone) {
    package.write("hall.csb", R"({"root": {"children": [{"name": "a", "file": "chest.csb"},
                                                       {"name": "b", "file": "chest.csb"}]}})");
    Node* hall = loadNode("hall.csb");
    chest->addChild(hall);
    // The scene still holds the old chest, so letting go of it here doesn't destroy the tree that
    // hall hangs in.
    chest = find(hall, "b");
    run("open");
    step(5);
    EXPECT_EQ(find(chest, "lid")->position().y, 50);
    // Searching from the hall finds the lid in a first, and that one must not move with its twin.
    EXPECT_EQ(find(hall, "lid")->position().y, 0);

    chest->removeAllChildren();
    // The lid vanished halfway through. Its tracks are passed over and the animation still reports
    // its end.
    step(5);
    EXPECT_EQ(heard.back(), "last");
    run("glow");
    EXPECT_THAT(log.faults(), testing::Contains(HasSubstr(R"(chest.csb: no node "key")")));
}

}  // namespace
}  // namespace vaultlark
