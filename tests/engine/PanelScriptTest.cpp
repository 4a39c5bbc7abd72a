/*
 * Runs JSON scripts from a spot that is tapped and checks which of their steps happen, in what
 * order and at what time. playWith() builds the scene or pop-up around the script and starts the
 * room, and the test then taps "it" and looks at the sounds, requirements, bag, saved entries,
 * faults or the stack of open scenes. A plain tap lets everything run to its end, while
 * Then::Hurry returns at once, so that wait() can stop in the middle of an animation or fade. The
 * cases also pin down which keys overrule others and what a broken script may not do.
 */
#include "RoomTest.h"

namespace vaultlark {
namespace {

class Script : public RoomTest {
protected:
    Script() {
        folder.items({"key_i.png", "coin_i.png"});
        folder.scene("s01", {image("far")}).popup("note", {}).popup("game", {});
        // "jump" has half as many frames as "open" and "shake", and it belongs to the cat's own
        // scene, so a script has to name that node to play it.
        folder.scene("cat", {}, animations({{"jump", 15}}));
    }

    // The script is on "it", in the scene or in a pop-up over it. Every animation takes a second.
    Player& playWith(std::string_view script, bool inPopup = false) {
        const std::vector<Sketch> nodes{
            clickPanel({spot("it", script), spot("other", R"({"params":["other"]})")}), image("x"),
            image("y"), image("z").hidden(), node("cat")};
        const std::string timeline = animations({{"open", 30}, {"shake", 30}});
        inPopup ? folder.popup("box", nodes, timeline) : folder.scene("s00", nodes, timeline);
        play();
        // The pop-up is opened directly, so no other script has run before the one under test.
        if (inPopup) room().popNode("box");
        // Whatever sounded while the room started is dropped, so that a test hears only its own
        // taps.
        takeSounds();
        return player();
    }

    void give(const std::string& item) { room().getItem(item, false); }
};

TEST_F(Script, ATipIsTypedOnAPanelThatFitsItAndHidesASecondLater) {
    // The 13 characters take 0.1 s each, so after 0.65 s about half of them are there.
    playWith(R"({"tip":["locked"]})").tap("it", Then::Hurry).wait(0.65);
    EXPECT_THAT(player().textOf("tips_text"),
                testing::AllOf(testing::StartsWith("It "), Not(HasSubstr("locked"))));
    EXPECT_EQ(player().wait(1.4).textOf("tips_text"), "It is locked.");
    // Typed in 1.3 s, it shows for a second more.
    EXPECT_TRUE(player().wait(0.15).sees("tips_text"));
    // The waits add up to 2.2 s at the check above and to 2.4 s here. The tip ends between them,
    // at 1.3 + 1 = 2.3 s.
    EXPECT_FALSE(player().wait(0.2).sees("tips_text"));
    const float oneLine = player().node("tips_text").parent()->contentSize().height;
    EXPECT_FLOAT_EQ(oneLine, player().node("tips_text").contentSize().height + 50);

    room().showTips("long");
    // A text of more than one line must make the panel grow, or it would run over the edge.
    EXPECT_GT(player().node("tips_text").parent()->contentSize().height, oneLine);
    EXPECT_TRUE(player().wait(2).sees("tips_text"));
    EXPECT_FALSE(player().settle().sees("tips_text"));
}

TEST_F(Script, ItemNodesShowTheSelectedItem) {
    // "dis":false keeps the spot, which is needed for the second tap. With nothing selected, the
    // image "x" is hidden, while "cat", which is no image, stays as it was.
    playWith(R"({"using_item_node":["x","cat"],"dis":false})").tap("it");
    EXPECT_TRUE(player().sees("it"));
    EXPECT_FALSE(player().sees("x"));
    EXPECT_TRUE(player().sees("cat"));
    give("key_i.png");
    player().selectItem("key_i.png").tap("it");
    EXPECT_TRUE(showsFrame("x", "img/items/key_p.png"));
    // The node takes the size of the item's picture along with the picture itself.
    EXPECT_EQ(player().node("x").contentSize(), (Size{32, 32}));
}

TEST_F(Script, TheGate) {
    struct Case {
        const char* keys;
        std::vector<std::string> sounds;
    };
    // Only "a" is met in every case. With none of the names met the miss sound plays, and with
    // some of them met nothing happens at all. "success_one_can_go" lets the rest run in both,
    // after the miss sound in the first. "force_fail_anim" turns a partial match into a miss and
    // holds the rest back even then.
    const Case cases[] = {
        {R"("required":[])", {"rest.mp3"}},
        {R"("required":["a"])", {"rest.mp3"}},
        {R"("required":["b"])", {"miss.mp3"}},
        {R"("required":["a","b"])", {}},
        {R"("required":["a","b"],"success_one_can_go":true)", {"rest.mp3"}},
        {R"("required":["b"],"success_one_can_go":true)", {"miss.mp3", "rest.mp3"}},
        {R"("required":["a","b"],"force_fail_anim":true,"success_one_can_go":true,"miss_anim":["shake"],
            "miss_anim_effect":["shake.mp3"],"miss_anim_callback":{"effect":["after.mp3"]})",
         {"miss.mp3", "shake.mp3", "after.mp3"}},
        {R"("required":["b"],"miss_anim":["jump"],"miss_anim_node":["cat"])", {"miss.mp3"}},
    };
    for (const auto& [keys, sounds] : cases) {
        // Doubled braces come out of fmt::format as single ones, so the keys of the case land
        // inside the script's own object.
        playWith(fmt::format(R"({{{},"miss_effect":["miss.mp3"],"effect":["rest.mp3"]}})", keys));
        // Despite its name, getRequire() grants the requirement.
        room().getRequire("a");
        player().tap("it");
        EXPECT_EQ(takeSounds(), sounds) << keys;
        EXPECT_FALSE(room().getAnimating()) << keys;
    }
}

TEST_F(Script, AnItemOpensTheGateOnlyWhileSelectedAndIsUsedUp) {
    playWith(R"({"required":["key_i.png"],"useitem":["key_i.png","lit"],"params":["open"],"dis":true,
                 "item":["coin_i.png"],"review":0})");
    give("key_i.png");
    room().getRequire("lit");
    // Holding the key isn't enough. It has to be selected, so this first tap changes nothing.
    EXPECT_THAT(player().tap("it").bag(), ElementsAre("key_i.png"));
    player().selectItem("key_i.png").tap("it");
    EXPECT_EQ(room().getUsingItemName(), "");
    // The key "review" counts by being there; its value of 0 doesn't switch the request off.
    EXPECT_EQ(shellRequests("showReview"), 1);
    player().quitAndContinue();
    EXPECT_THAT(player().bag(), ElementsAre("coin_i.png"));
    // "lit" is gone too, so "useitem" uses up requirements as well as items.
    EXPECT_THAT(requirements(), ElementsAre("open"));
    EXPECT_FALSE(player().sees("it"));
}

TEST_F(Script, TriggersCountInOrderAndNeverReset) {
    // The names are counted in order, and one that falls short stops those after it. The first tap
    // makes a 1 of 2, so b isn't counted. The second gives a 2 and b 1, which reaches both
    // thresholds.
    playWith(R"({"trigger":["a","b"],"triggervalue":[2,1],"triggercallback":{"params":["rang"]}})").tap("it");
    EXPECT_EQ(saved("hadTriggersString"), R"({"a":1})");
    EXPECT_THAT(requirements(), IsEmpty());
    player().tapTimes("it", 2);
    // The counts run on past their thresholds, so the third tap calls the callback a second time.
    EXPECT_EQ(saved("hadTriggersString"), R"({"a":3,"b":2})");
    EXPECT_THAT(requirements(), ElementsAre("rang", "rang"));

    // A threshold that is missing counts as 0.
    playWith(R"({"trigger":["a","b"],"triggervalue":[1],"triggercallback":{"params":["rang"]}})").tap("it");
    EXPECT_EQ(saved("hadTriggersString"), R"({"a":1,"b":1})");
    EXPECT_THAT(requirements(), ElementsAre("rang"));
}

TEST_F(Script, ATriggerCallbackWaitsForTheAnimationOrReplacesIt) {
    // The first gap takes the threshold and the second takes extra keys for the callback.
    constexpr const char* kScript = R"({{"trigger":["t"],"triggervalue":[{}],"anim":["open"],
        "anim_effect":["open.mp3"],"effect":["rest.mp3"],"triggercallback":{{{}"effect":["callback.mp3"]}}}})";
    playWith(fmt::format(kScript, 1, "")).tap("it");
    EXPECT_THAT(takeSounds(), ElementsAre("open.mp3", "rest.mp3", "callback.mp3"));
    // The rest of the script runs only after the animation, and that must not count the trigger
    // again.
    EXPECT_EQ(saved("hadTriggersString"), R"({"t":1})");

    playWith(fmt::format(kScript, 1, R"("anim":["shake"],"scene":[],)")).tap("it");
    // A callback with an animation of its own takes the place of the script's: "open" and its
    // sound are left out, but the rest still comes before the callback.
    EXPECT_THAT(takeSounds(), ElementsAre("rest.mp3", "callback.mp3"));

    // The rest of a script whose trigger fell short doesn't count it again.
    playWith(fmt::format(kScript, 2, "")).tap("it");
    EXPECT_THAT(takeSounds(), ElementsAre("open.mp3", "rest.mp3"));
    EXPECT_EQ(saved("hadTriggersString"), R"({"t":1})");
}

TEST_F(Script, AnAnimationHoldsTheRestAndAllTapsBack) {
    playWith(R"({"anim":["jump"],"anim_node":["cat"],"params":["done"],"dis":true})");
    give("key_i.png");
    // Both taps fall into the animation, one on a spot and one on the bag, and neither may have an
    // effect.
    player().tap("it", Then::Hurry).wait(0.3).tap("other", Then::Hurry).tapItem("key_i.png", Then::Hurry);
    EXPECT_THAT(requirements(), IsEmpty());
    EXPECT_EQ(room().getUsingItemName(), "");
    player().wait(0.3).tap("other");
    // "other" is there once, from the tap after the animation. The earlier tap was dropped, not
    // kept for later.
    EXPECT_THAT(requirements(), ElementsAre("done", "other"));
    EXPECT_FALSE(player().sees("it"));
}

TEST_F(Script, AnAnimationThatCannotPlayIsSkipped) {
    // The three cases are an animation that doesn't exist, a node that doesn't exist and a node
    // without any animations. None may hold up the script: the scene changes within the same tap,
    // and a fault is reported.
    for (const char* keys : {R"("anim":["none"])", R"("anim":["jump"],"anim_node":["dog"])",
                             R"("anim":["open"],"anim_node":["x"])"}) {
        playWith(fmt::format(R"({{{},"scene":["s01"]}})", keys)).tap("it", Then::Hurry);
        EXPECT_EQ(player().currentScene(), "s01") << keys;
        EXPECT_THAT(takeFaults(), Not(IsEmpty())) << keys;
    }
}

TEST_F(Script, ClosingAPopupInMidAnimationReleasesTheLock) {
    playWith(R"({"anim":["open"],"params":["done"]})", true).tap("it", Then::Hurry).wait(0.2);
    // Without this the test could pass on an animation that never started.
    ASSERT_TRUE(room().getAnimating());
    player().closePopup();
    // The rest of the script is lost with its pop-up, but a lock left behind would make the room
    // ignore every later tap.
    EXPECT_FALSE(room().getAnimating());
    EXPECT_THAT(requirements(), IsEmpty());
}

TEST_F(Script, FadesFollowOneAnotherAndAreSavedAtTheTap) {
    playWith(R"({"hide":["x","ghost","y"],"fadeout":true,"node":["z"],"fadein":true,"params":["done"]})");
    player().tap("it", Then::Hurry);
    // The final states are saved before any fade has run, so quitting halfway loses nothing.
    // "ghost" is saved as well, although the scene has no such node.
    EXPECT_EQ(saved("storedSceneInfosString"), R"({"s00":{"x":false,"ghost":false,"y":false,"z":true}})");
    player().wait(0.75);
    EXPECT_FALSE(player().sees("x"));
    // Each fade takes half a second and "ghost" takes none. After 0.75 s "x" is done and "y" is
    // halfway, at about 255 / 2; "z" runs from 1.0 to 1.5 s.
    EXPECT_NEAR(player().node("y").opacity(), 128, 20);
    EXPECT_EQ(player().node("z").opacity(), 0);
    // At 1.35 s the last fade is still running, so this tap is ignored, and only "done" is granted
    // at its end.
    player().wait(0.6).tap("other", Then::Hurry);
    EXPECT_THAT(requirements(), IsEmpty());
    player().wait(0.2);
    EXPECT_THAT(requirements(), ElementsAre("done"));
    EXPECT_EQ(player().node("z").opacity(), 255);
}

TEST_F(Script, ANodeThatFadedOutIsSeenWhenShownAtOnce) {
    // A fade leaves the node at opacity 0. Both ways of showing it have to restore the opacity, or
    // the node would be visible in name only.
    for (const char* show : {R"({"node":["x"]})", R"({"showInScene":["s00"],"showNodeInScene":["x"]})"}) {
        folder.scene("s00", {clickPanel({spot("out", R"({"hide":["x"],"fadeout":true})"), spot("in", show)}),
                             image("x")});
        play().tap("out").tap("in");
        EXPECT_TRUE(player().sees("x")) << show;
        EXPECT_EQ(player().node("x").opacity(), 255) << show;
    }
}

TEST_F(Script, TheItemBehindAFadeIsNeverLost) {
    const char* script = R"({"hide":["it"],"fadeout":true,"item":["key_i.png"],"dis":true,"closeroot":true})";
    playWith(script, true).tap("it", Then::Hurry).closePopup(Then::Hurry).step(3);
    // Closing the pop-up doesn't cut off a fade as it does a plain animation. The room stays
    // locked until the item has been handed over.
    EXPECT_TRUE(room().getAnimating());
    EXPECT_THAT(player().settle().bag(), ElementsAre("key_i.png"));
    EXPECT_THAT(stack(), ElementsAre("s00"));

    // Here the game ends before the fade does, so the item has to be in what was saved at the tap.
    playWith(script, true).tap("it", Then::Hurry).quitAndContinue();
    EXPECT_THAT(player().bag(), ElementsAre("key_i.png"));
}

TEST_F(Script, ARestartInMidFadeLeavesNothingBehind) {
    playWith(R"({"hide":["it"],"fadeout":true,"item":["key_i.png"]})").tap("it", Then::Hurry);
    // The menu still answers while the room is locked. The item waiting behind the fade must not
    // arrive after the wipe, or it would end up in the new game.
    player().tap("btn_menu", Then::Hurry).tap("btn_reset", Then::Hurry).tap("btn_reset_confirm");
    EXPECT_THAT(player().quitAndContinue().bag(), IsEmpty());
}

TEST_F(Script, VisibilityGroupsReachOtherScenesInTheirOwnOrder) {
    playWith(R"({"hideInScene":["s01"],"hideNodeInScene":["far"],
        "hideInScene5":["s00"],"hideNodeInScene5":["z"],"showInScene5":["s00"],"showNodeInScene5":["z"],
        "hideInScene6":["s00"],"hideNodeInScene6":["x"],"showInScene6":["s00"],"showNodeInScene6":["x"],
        "hideInScene15":["s00"],"hideNodeInScene15":["cat"],"hideNodeInScene2":["y"],
        "hideInScene1":["s00"],"hideNodeInScene1":["y"],"hideInScene16":["s00"],"hideNodeInScene16":["y"]})");
    player().tap("it");
    // In group 5 showing comes after hiding, so "z" ends up shown; in group 6 it is the other way
    // round, so "x" ends up hidden. "y" is missing since group 2 names no scene, and the numbers 1
    // and 16 aren't read.
    EXPECT_EQ(saved("storedSceneInfosString"),
              R"({"s01":{"far":false},"s00":{"z":true,"x":false,"cat":false}})");
    EXPECT_TRUE(player().sees("z"));
    EXPECT_FALSE(player().sees("x"));
    room().changeScene("s01");
    EXPECT_FALSE(player().sees("far"));
}

TEST_F(Script, OpeningAndClosing) {
    // "closeroot" needs a real true, and empty "scene" and "pop" lists keep it from closing. An
    // "n_trigger" that is reached runs its callback instead of closing. Empty trigger lists count
    // as reached, and a callback with an animation then holds back "scene" and "closeroot" but not
    // "pop".
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {R"({"pop":["note"],"minigame":["game"],"scene":["s01"],"closeroot":true})", {"s01", "game", "note"}},
        {R"({"closeroot":true,"pop":["note"]})", {"s00", "note"}},
        {R"({"closeroot":true,"scene":[],"pop":[]})", {"s00", "box"}},
        {R"({"closeroot":"false"})", {"s00", "box"}},
        {R"({"closeroot":true,"n_trigger":["t"],"n_triggervalue":[2]})", {"s00"}},
        {R"({"closeroot":true,"n_trigger":["t"],"n_triggervalue":[1],"n_triggercallback":{"pop":["note"]}})",
         {"s00", "box", "note"}},
        {R"({"trigger":[],"triggervalue":[],"triggercallback":{"anim":["open"]},"scene":["s01"],"pop":["note"]})",
         {"s00", "box", "note"}},
        {R"({"trigger":[],"triggervalue":[],"triggercallback":{"anim":["open"]},"closeroot":true})",
         {"s00", "box"}},
    };
    for (const auto& [script, expected] : cases) {
        playWith(script, true).tap("it");
        EXPECT_EQ(stack(), expected) << script;
    }
}

TEST_F(Script, ConditionalsRunUpToTheFirstGapInTheirNumbers) {
    playWith(R"({"params":["a"],"multirequire0":["b"],"multirequire0_callback":{"params":["zero"]},
        "multirequire1":["a"],"multirequire1_callback":{"params":["one"]},"multirequire2":["a"],
        "multirequire4":["a"],"multirequire4_callback":{"params":["four"]}})");
    player().tap("it");
    // "a" is granted by the script itself before its conditionals are looked at. Number 0 isn't
    // met and is passed over, 1 is met, 2 has no callback, and the missing 3 ends the search
    // before 4.
    EXPECT_THAT(requirements(), ElementsAre("a", "one"));
}

TEST_F(Script, NoScriptCrashesOrSticks) {
    std::string deep;
    // Empty trigger lists are reached at once, so each level goes straight into the next, 2000
    // deep.
    for (int i = 0; i < 2000; ++i) deep += R"({"trigger":[],"triggervalue":[],"triggercallback":)";
    deep += "{}" + std::string(2000, '}');
    for (const std::string& script : std::vector<std::string>{
             deep, "", "[1,2", "7",
             R"({"anim":{},"anim":3,"tip":7,"hide":{"a":[]},"item":[[]],"minigame":[]})",
             R"({"required":[{}],"miss_anim":[],"miss_anim_callback":"x","useitem":[""],"hints":[""]})",
             R"({"scene":["../s01"],"pop":[""],"hide":[""],"fadeout":1,"multirequire0":[],"dis":1})"}) {
        playWith(script, true).tap("it");
        // The message is cut to 80 characters, as the nested script would fill the log.
        EXPECT_FALSE(room().getAnimating()) << script.substr(0, 80);
        EXPECT_EQ(player().quitAndContinue().currentScene(), "s00");
        takeFaults();
    }
}

TEST_F(Script, APopupThatKeepsOpeningItselfIsStopped) {
    setUpRoom = [](MainScene& attic) {
        // Showing "note" runs a script that opens "note" again, so without a limit this would
        // never end. One fault is expected, not one for each level.
        attic.whenShown("note",
                        [&attic](Node& note) { attic.runScript(R"({"pop":["note"]})", &note, "note"); });
    };
    playWith(R"({"pop":["note"]})").tap("it");
    EXPECT_THAT(takeFaults(), ElementsAre(HasSubstr("nested")));
}

}  // namespace
}  // namespace vaultlark
