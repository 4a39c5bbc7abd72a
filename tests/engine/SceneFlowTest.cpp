/*
 * Plays small rooms to check how scenes and popups replace and cover each other, what a tap can
 * reach, and what is saved. SceneFlow supplies a scene with a door to s01, a box that pops up, and
 * a spot that leads to a scene without a file. Tests move by taps, or call the room directly where
 * the exact frame matters. Those on RoomTest itself write or damage the stored progress, and use
 * `quitAndContinue` to make a room read it back.
 */
#include "RoomTest.h"
#include "stage/services/Audio.h"
#include "stage/widgets/Layout.h"

namespace vaultlark {
namespace {

// The turn to 90 degrees takes 30 units of time, which play in one second. After 1.5 seconds a
// looping timeline is halfway through its second run, at 45, and one that plays once rests at 90.
constexpr const char* kSpin = R"({"tracks":[{"node":"fan","property":"rotation","keys":[[0,0],[30,90]]}]})";

class SceneFlow : public RoomTest {
protected:
    SceneFlow() {
        folder.scene("s00",
                     {clickPanel({spot("door", R"({"scene":["s01"]})"), spot("box", R"({"pop":["box"]})"),
                                  spot("void", R"({"scene":["nowhere"]})")})});
        folder.scene("s01", {});
        // `closeroot` makes the lid close the popup that holds it, without the popup's close
        // button.
        folder.popup("box", {clickPanel({spot("lid", R"({"closeroot":true})")})});
    }
};

TEST_F(SceneFlow, ASceneChangeReplacesSceneAndPopupsAFrameLaterAndIsSaved) {
    play().tap("box");
    // Forgets the sounds so far, so that the check below hears the scene change alone.
    takeSounds();
    room().changeScene("s01");
    // The new scene goes on top at once, and what it replaces stays below until the next frame.
    EXPECT_THAT(stack(), ElementsAre("s00", "box", "s01"));
    player().step();
    EXPECT_THAT(stack(), ElementsAre("s01"));
    EXPECT_THAT(takeSounds(), ElementsAre("leftright.mp3"));
    player().quitAndContinue();
    EXPECT_THAT(stack(), ElementsAre("s01"));
}

TEST_F(SceneFlow, NothingStaleSurvivesTwoChangesOrATapWithinOneFrame) {
    // The box is tapped while the door's change is still under way. Its popup must not end up over
    // the new scene, and of the changes that follow, the last one wins.
    play().tap("door", Then::Hurry).tapOver("box", Then::Hurry);
    room().changeScene("s00");
    room().changeScene("s01");
    player().step();
    EXPECT_THAT(stack(), ElementsAre("s01"));

    room().changeScene("s00");
    // The step settles the room on s00 first, so this time the tap on the box competes with the
    // door's change alone.
    player().step().tap("door", Then::Hurry).tapOver("box");
    EXPECT_THAT(stack(), ElementsAre("s01"));
}

TEST_F(SceneFlow, AMissingSceneChangesNothingAndIsNotContinuedIn) {
    play().tap("void");
    EXPECT_EQ(player().currentScene(), "s00");
    // Acts as if the room had been left in a scene that has no file. The room then opens s00
    // instead and logs the file it missed.
    store().setString("AtticcurrentScene", "nowhere");
    player().quitAndContinue();
    EXPECT_THAT(stack(), ElementsAre("s00"));
    EXPECT_THAT(takeFaults(), Contains(HasSubstr("nowhere.csb")));
}

TEST_F(SceneFlow, APopupShieldsTheSceneAndOnlyItsCloseButtonSounds) {
    // This picture fills the stage and so takes the taps itself. The box has no such picture, and
    // there `black_bg` stands in the way.
    folder.scene("photo", {image("scene_bg").at({0, 0}).size({750, 1334}).with("anchor", "[0,0]")});
    play().room().popNode("photo");
    // A tap on a covered node throws, and the message names the node that lies over it.
    EXPECT_THAT([&] { player().tap("void"); },
                testing::ThrowsMessage<PlayError>(HasSubstr("photo/scene_bg")));
    player().top().removeFromParent();

    player().tap("box");
    EXPECT_EQ(player().node("black_bg").opacity(), 178);
    EXPECT_THAT([&] { player().tap("void"); }, testing::ThrowsMessage<PlayError>(HasSubstr("box/black_bg")));
    takeSounds();
    player().tap("lid");
    EXPECT_THAT(takeSounds(), IsEmpty());

    // Turned down by hand, so that the full volume at the end must come from opening or closing
    // the box.
    audio().setMusicVolume(0.01F);
    player().tap("box").closePopup();
    EXPECT_THAT(stack(), ElementsAre("s00"));
    EXPECT_THAT(takeSounds(), ElementsAre("leftright.mp3"));
    EXPECT_EQ(audio().musicVolume(), 1);
}

TEST_F(SceneFlow, NamesChooseTimelines) {
    // Both spellings of the loop and once endings count, `action_s_14_window` loops without such
    // an ending, and a plain name starts nothing. At 90 degrees a second, the tolerance of 7
    // allows for about 0.08 seconds of frame rounding.
    const std::pair<const char*, float> cases[] = {{"a_loopAction", 45},       {"a_LoopAction", 45},
                                                   {"action_s_14_window", 45}, {"a_onceAction", 90},
                                                   {"a_OnceAction", 90},       {"plain", 0}};
    for (const auto& [name, angle] : cases) folder.popup(name, {image("fan")}, kSpin);
    play();
    for (const auto& [name, angle] : cases) {
        room().popNode(name);
        EXPECT_NEAR(player().wait(1.5).node("fan").rotation(), angle, 7) << name;
        player().closePopup();
    }
    // A scene's name chooses its timeline by the same rule as a popup's.
    room().changeScene("a_loopAction");
    EXPECT_NEAR(player().wait(1.5).node("fan").rotation(), 45, 7);
}

TEST_F(SceneFlow, OnlyWidgetsOfDirectClickPanelsReact) {
    const char* script = R"({"params":["hit"]})";
    // `decal` has the script but is a sprite, `blank` is a widget without a script, and `buried`
    // sits in a panel that is not a direct child of the scene. `second` shows that a panel with a
    // number after its name still counts.
    folder.scene("s00", {clickPanel({sprite("decal").custom(script), image("blank")}),
                         layout("click_panel2", {spot("second", script)}),
                         node("deep", {clickPanel({spot("buried", script)})})});
    play().tapOver("decal").tapOver("buried").tap("blank");
    EXPECT_THAT(requirements(), IsEmpty());
    player().tap("second");
    EXPECT_THAT(requirements(), ElementsAre("hit"));
}

TEST_F(SceneFlow, ShownCasesRunInOrderBeforeTheStoredStates) {
    std::vector<std::string> calls;
    setUpRoom = [&](MainScene& attic) {
        attic.whenShown("box", [&](Node& box) { calls.push_back(box.name()); });
        // The lid is stored as hidden, yet this case must still find it visible, because the
        // stored states are applied after the shown cases. In the wrong order it would record an
        // empty text.
        attic.whenShown("box",
                        [&](Node& box) { calls.push_back(find(&box, "lid")->isVisible() ? "lid" : ""); });
    };
    play().room().storeNodeStatusToFile("box", "lid", false);
    player().tap("box");
    EXPECT_THAT(calls, ElementsAre("box", "lid"));
    EXPECT_FALSE(player().sees("lid"));
}

TEST_F(SceneFlow, TheNativeAdFollowsTheTopNode) {
    folder.scene("s00", {layout("native_ad_panel").at({10, 200}).size({300, 50}),
                         clickPanel({spot("box", R"({"pop":["box"]})")})});
    // The panel's y is measured from the bottom and the request's from the top: 1334 - 200 - 50 =
    // 1084.
    const char* shown = "showNativeAD(10, 1084, 300, 50)";
    play();
    EXPECT_EQ(shellRequests(shown), 1);
    // Opening the box sends no such request, as the box has no ad panel. Closing it brings the
    // scene back to the top, which sends the second one.
    player().tap("box").tap("lid");
    EXPECT_EQ(shellRequests(shown), 2);
    player().tap("btn_menu").tap("btn_back");
    EXPECT_EQ(shellRequests(shown), 3);
}

TEST_F(SceneFlow, TheEndSceneClearsTheRoomAndLeadsToTheLobby) {
    play();
    EXPECT_EQ(store().getInt("Atticgame_state"), 0);
    room().changeScene("UI_End_Grouped");
    // The end scene is saved like any other, so `btn_next` can still be tapped after a restart.
    player().quitAndContinue();
    EXPECT_EQ(store().getInt("Atticgame_state"), 5);
    player().tap("btn_next");
    EXPECT_EQ(shellRequests("showReview"), 1);
    EXPECT_THAT(road->exits(), ElementsAre("loading Attic icon.png"));
}

TEST_F(SceneFlow, TheLockBelongsToItsLastTaker) {
    play().tap("box");
    Node& scene = player().node("s00");
    room().lockInput(player().top());
    // The scene takes the lock over from the popup, so closing the popup must not release it. The
    // door's tap then does nothing, and the room stays in s00.
    room().lockInput(scene);
    player().closePopup().tap("door");
    EXPECT_EQ(player().currentScene(), "s00");

    room().changeScene("s01");
    // Nothing holds this new node, so it is gone after the next frame, and the lock must go with
    // it.
    room().lockInput(*create<Node>());
    EXPECT_FALSE(player().step().room().getAnimating());
}

TEST_F(RoomTest, ARoomWithoutTheSharedInterfaceFailsToStart) {
    const TempFolder emptyPackage;
    options.packagePath = emptyPackage.path();
    EXPECT_THROW(begin(), PlayError);
    EXPECT_THAT(takeFaults(), Contains(HasSubstr("Room Attic: main_scene.csb")));
}

TEST_F(RoomTest, ProgressIsStoredInItsFormats) {
    play();
    room().getRequire("a");
    room().getRequire("b");
    room().getRequire("a");
    // A requirement can be held more than once. Deleting removes the first match, so a, b, a
    // becomes b, a.
    room().deleteRequire("a");
    room().deleteRequire("never");
    room().getTrigger("gone");
    room().getTrigger("t");
    room().deleteTrigger("gone");
    room().storeNodeStatusToFile("s01", "box", false);
    room().storeNodeStatusToFile("s02", "door", true);
    // Storing a scene's state again moves its entry to the end, which is why s02 comes first in
    // the saved text.
    room().storeNodeStatusToFile("s01", "box", true);
    player().quitAndContinue();
    // `getTrigger` raises the count and returns it: 1 before the restart, 2 here. The saved text
    // checked below therefore holds 2.
    EXPECT_EQ(room().getTrigger("t"), 2);
    EXPECT_EQ(saved("hadRequiresString"), R"(["b","a"])");
    EXPECT_EQ(saved("hadTriggersString"), R"({"t":2})");
    EXPECT_EQ(saved("storedSceneInfosString"), R"({"s02":{"door":true},"s01":{"box":true}})");
}

TEST_F(RoomTest, SavedNodeStatesThatAreNoObjectChangeNothing) {
    folder.scene("s00", {image(""), image("box")});
    play();
    // A scene's node states have to be an object. With a list in that place, no node is hidden,
    // and the one fault names the scene.
    store().setString("AtticstoredSceneInfosString", R"({"s00":[false]})");
    player().quitAndContinue();
    EXPECT_TRUE(player().sees("box"));
    for (const RefPtr<Node>& child : player().top().children()) EXPECT_TRUE(child->isVisible());
    EXPECT_THAT(takeFaults(), ElementsAre(HasSubstr("node states of s00")));
}

TEST_F(RoomTest, ADamagedSaveStartsAfreshAndSavesAgain) {
    play();
    store().setString("AttichadRequiresString", "garbage");
    // An empty list is sound, so it is kept without a fault and not refilled from the room's two
    // hints. The garbage above is dropped with a fault, and the next requirement writes over it.
    store().setString("AttichintOrderString", "[]");
    player().quitAndContinue().room().getRequire("a");
    EXPECT_EQ(saved("hadRequiresString"), R"(["a"])");
    EXPECT_TRUE(room().getHintOrder()->empty());
    EXPECT_THAT(takeFaults(), ElementsAre(HasSubstr("AttichadRequiresString")));
}

}  // namespace
}  // namespace vaultlark
