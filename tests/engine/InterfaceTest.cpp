/*
 * Plays a room through its visible controls and checks what surrounds the puzzles: the opening,
 * the hint and answer pages, the menu, the warnings, the sound switches and the texts. Whatever
 * shapes a room, such as the test folder, setUpRoom, road or options, is set before begin() or
 * play() starts it. From there taps are chained on the player, and results are read from the
 * stage, the store and the exits that road has noted. Where a change has to survive a restart,
 * quitAndContinue() stands between the change and its check.
 */
#include "RoomTest.h"
#include "engine/LocalStringsManager.h"
#include "stage/widgets/Button.h"
#include "stage/widgets/ScrollView.h"
#include "stage/widgets/Text.h"

namespace vaultlark {
namespace {

TEST_F(RoomTest, TheOpeningIsToldOnceAndEndsInTheHelp) {
    begin();
    std::vector<std::string> lines;
    // Each pass reads a line before the tap that moves on, so three lines take three taps and the
    // third closes the panel. The cap of nine makes a panel that never closes fail the comparison
    // below instead of looping forever.
    for (; player().sees("newbie_panel") && lines.size() < 9; player().tap("newbie_panel")) {
        lines.push_back(player().textOf("dialogue_text"));
    }
    EXPECT_THAT(lines, ElementsAre("It is dark.", "Who is there?", "Only the cat."));
    EXPECT_THAT((std::vector{player().textOf("icon_tap_text"), player().textOf("icon_2tap_text"),
                             player().textOf("icon_hint_text")}),
                ElementsAre("Tap", "Double tap", "Hints"));
    EXPECT_FALSE(player().tap("help_panel").sees("help_panel"));
    // The opening must not come back when a game is continued, while the help can still be opened
    // by its button.
    EXPECT_FALSE(player().quitAndContinue().sees("newbie_panel"));
    EXPECT_TRUE(player().tap("btn_help").sees("help_panel"));
}

TEST_F(RoomTest, ARoomChoosesItsOpeningLinesAndFirstScene) {
    folder.scene("cellar", {});
    setUpRoom = [](MainScene& attic) {
        attic.setStartInfos(JsonValue::parse("[3]"));
        attic.setS_DefaultScene("cellar");
    };
    // With the default opening this line takes two taps to reach. Here one tap is enough, so the
    // start infos of the room were used.
    EXPECT_EQ(begin().tap("newbie_panel").textOf("dialogue_text"), "Only the cat.");
    EXPECT_EQ(player().currentScene(), "cellar");
}

TEST_F(RoomTest, TheBaseMakesASceneWithARoomOfNoDataUnderADisplayName) {
    folder.scene("s00", {clickPanel({spot("hatch", R"({"scene":["s01"]})")})}).scene("s01", {});
    road = std::make_shared<DirectRoad>(
        DirectRoad::SceneMaker([](const std::string&) { return MainScene::createScene("An attic"); }),
        folder.path());
    play();
    // typeid compares the exact dynamic type, so a class derived from MainScene would fail here,
    // where a dynamic_cast would let it pass.
    EXPECT_EQ(typeid(room()), typeid(MainScene));
    EXPECT_EQ(room().getAppName(), "An attic");
    EXPECT_EQ(player().tap("hatch").currentScene(), "s01");
}

// Both spots solve steps by naming hint and answer ids. "first" has both keys, and only its
// "hints" list counts: hint_2 is still on offer after it. "second" has "hint" alone, which then
// works, and its unknown id does no harm.
class Hints : public RoomTest {
protected:
    Hints() {
        folder.scene("s00",
                     {clickPanel({spot("first", R"({"hints":["answer_1","hint_1"],"hint":["hint_2"]})"),
                                  spot("second", R"({"hint":["hint_2","answer_2","unknown"]})")})});
    }

    ScrollView& list(std::string_view name) { return player().node<ScrollView>(name); }
    std::string page(std::string_view name) {
        // Giving a hidden page a text of its own lets one comparison check both visibility and
        // content. A visible page whose first child isn't a Text, such as a picture, makes the
        // cast throw std::bad_cast.
        if (!player().sees(name)) return "hidden";
        return dynamic_cast<Text&>(*list(name).inner().children().front()).text();
    }
};

TEST_F(Hints, APageStaysOnOfferUntilItsStepIsSolved) {
    play().tap("btn_hint").tap("btn_close");
    // Drops the sounds made so far, so that the next check hears only the second opening of the
    // hints.
    takeSounds();
    player().tap("btn_hint");
    EXPECT_THAT(takeSounds(), ElementsAre("hint.wav"));
    EXPECT_EQ(page("scroll_hint"), "Look up");
    EXPECT_EQ(store().getString("localPushHint"), "Attic\nLook up");
    player().tap("btn_answer");
    EXPECT_EQ(page("scroll_hint"), "hidden");
    EXPECT_EQ(page("scroll_answer"), "The beam");
    EXPECT_EQ(player().node<Button>("btn_answer").titleColor(), (Color{247, 142, 159}));
    EXPECT_EQ(player().node<Button>("btn_hint").titleColor(), (Color{176, 176, 176}));
    EXPECT_EQ(saved("setCurrentAnswer"), "answer_1");

    player().tap("btn_close").tap("first");
    // The two entries are joined so that one comparison proves both empty: solving the step clears
    // what was noted as seen for it.
    EXPECT_EQ(saved("setCurrentHint") + saved("setCurrentAnswer"), "");
    // One of two hints is left, against two answers at the start: 1 - 1/2 = 0.5.
    EXPECT_EQ(store().getFloat("AtticgameProgress"), 0.5F);
    EXPECT_EQ(store().getString("localPushHint"), "Attic\nLook down");
    // The panel was closed on the answers and opens on them again, now with the next one. After
    // quitAndContinue() below it starts on the hints.
    player().tap("btn_hint");
    EXPECT_EQ(page("scroll_answer"), "The mat");

    player().quitAndContinue();
    EXPECT_EQ(room().getCurrentAnswer(), "answer_2");
    player().tap("btn_hint");
    EXPECT_EQ(page("scroll_hint"), "Look down");
    player().tap("btn_close").tap("second").tap("btn_hint");
    EXPECT_EQ(page("scroll_hint"), "Every puzzle here is solved.");
    EXPECT_EQ(store().getFloat("AtticgameProgress"), 1);
    EXPECT_EQ(store().getString("localPushHint"), "");
    EXPECT_EQ(saved("answerOrderString"), "[]");
}

TEST_F(Hints, OnlyATallPageScrollsAndItStartsAtItsTop) {
    folder.picture("tall.png", {600, 1500});
    hintPictures = R"({"answer_1":"tall.png"})";
    play().tap("btn_hint");
    // The page of answer_1 is a picture 1500 high, while the hint stays a short text. The short
    // page has to rest where it is when dragged.
    const Vec2 resting = list("scroll_hint").innerPosition();
    player().drag({375, 400}, {375, 700});
    EXPECT_EQ(list("scroll_hint").innerPosition(), resting);

    player().tap("btn_answer");
    const ScrollView& answers = list("scroll_answer");
    const float start = answers.innerPosition().y;
    // y grows upwards, so the top of the content is its lower edge plus its height. That must meet
    // the top of the view: a view 1000 high would start the picture at -500.
    EXPECT_FLOAT_EQ(start + answers.inner().contentSize().height, answers.contentSize().height);
    EXPECT_EQ(answers.inner().children().front()->position().y, 1500);
    player().drag({375, 400}, {375, 700});
    EXPECT_GT(answers.innerPosition().y, start);
}

// Against the answers that the room starts with, the progress counts the hint ids left, even where the two
// lists differ in length.
TEST_F(Hints, ProgressCountsTheHintsLeft) {
    setUpRoom = [](MainScene& attic) {
        attic.setS_AnswerOrders(R"(["answer_1","answer_2","answer_3","answer_4"])");
    };
    play().tap("first");
    // One hint and three answers are left of four answers at the start. The progress is 1 - 1/4 =
    // 0.75, where counting the answers left would give 1 - 3/4 = 0.25.
    EXPECT_EQ(room().getHintOrder()->size(), 1U);
    EXPECT_EQ(room().getAnswerOrder()->size(), 3U);
    EXPECT_EQ(store().getFloat("AtticgameProgress"), 0.75F);
}

TEST_F(Hints, ProgressIsZeroWithoutEnoughAnswers) {
    setUpRoom = [](MainScene& attic) { attic.setS_AnswerOrders("[]"); };
    play().tap("first");
    // The fallback of -1 tells a stored 0 from an entry that was never written. With no answers
    // there is nothing to divide by, and the progress must be 0.
    EXPECT_EQ(store().getFloat("AtticgameProgress", -1), 0);
}

TEST_F(RoomTest, TheWayHomeLeadsToTheFeaturedRoomUntilItIsCleared) {
    play().tap("btn_menu").tap("btn_home").tap("btn_home_cancel").tap("btn_back");
    EXPECT_FALSE(player().sees("menu_panel"));
    player().tap("btn_menu").tap("btn_home").tap("btn_home_confirm");
    // The same value is found in Attic's own state after its ending scene, in the restart test
    // below. It marks the featured room as cleared, so the second way home leads to the loading
    // scene instead.
    store().setInt("Nimbrel2023game_state", 5);
    player().quitAndContinue().tap("btn_menu").tap("btn_home").tap("btn_home_confirm");
    EXPECT_THAT(road->exits(), ElementsAre("featured", "loading Attic icon.png"));
}

TEST_F(RoomTest, ARestartWipesTheGameButNotTheClearedState) {
    // One tap leaves a trace in every kind of progress checked below: a requirement, a hidden
    // spot, a trigger count, a solved step, an item and the ending. The threshold of 9 is out of
    // reach, so the trigger only counts.
    folder.items({"key_i.png"}).scene("s00", {clickPanel({spot("all", R"({"params":["a"],"dis":true,
        "trigger":["t"],"triggervalue":[9],"hints":["hint_1","answer_1"],"item":["key_i.png"],
        "scene":["UI_End_Grouped"]})")})});
    play().tap("all").closePreview().tap("btn_menu").tap("btn_reset").tap("btn_reset_cancel");
    EXPECT_THAT(player().bag(), Not(IsEmpty()));
    // The menu is still open after the cancel, so btn_reset can be tapped again directly.
    // Continuing afterwards shows that the wipe reached the saved game and not just the running
    // room.
    player().tap("btn_reset").tap("btn_reset_confirm").quitAndContinue();
    EXPECT_THAT(road->exits(), ElementsAre("title Attic Attic icon.png"));
    EXPECT_TRUE(player().sees("newbie_panel"));
    EXPECT_TRUE(player().sees("all"));
    EXPECT_THAT(player().bag(), IsEmpty());
    EXPECT_THAT(requirements(), IsEmpty());
    EXPECT_TRUE(room().getHadTriggers()->empty());
    EXPECT_EQ(room().getAnswerOrder()->size(), 2U);
    EXPECT_EQ(store().getFloat("AtticgameProgress"), 0);
    EXPECT_EQ(store().getInt("Atticgame_state"), 5);
}

TEST_F(RoomTest, TheSoundSwitchesTakeEffectAtOnceAndAreKept) {
    // btn_sound1 turns the music off and btn_sound0 turns it on again, so it must be playing after
    // the pair.
    play().tap("btn_menu").tap("btn_ex_sound").tap("btn_sound1").tap("btn_sound0");
    EXPECT_EQ(player().stage().playingMusic(), "bgm.mp3");
    player().tap("btn_sound1").tap("btn_effect1").tap("btn_back").tap("btn_back");
    EXPECT_EQ(player().stage().playingMusic(), "");

    player().quitAndContinue().tap("btn_hint").tap("btn_close").tap("btn_menu").tap("btn_ex_sound");
    // Several buttons have been tapped since the restart, so the silence proves that the effects
    // stayed off.
    EXPECT_THAT(player().stage().playedEffects(), IsEmpty());
    EXPECT_FALSE(player().sees("btn_sound1"));
    player().tap("btn_effect0");
    EXPECT_TRUE(store().getBool("soundEnable"));
}

// An interface of the room's own, of the bag and these controls.
void ownInterface(SceneBuilder& folder, std::vector<Sketch> controls) {
    // controls is a copy, so the panel added here doesn't show up in the caller's list.
    controls.push_back(layout("main_top_panel", {layout("item_panel")}));
    folder.scene("main_scene", {layout("scene_panel").at({0, 0}), node("ui_node", std::move(controls))});
    folder.scene("ItemListCell", {layout("content")});
}

TEST_F(RoomTest, AnInterfaceWithoutWarningsActsAtOnce) {
    const TempFolder emptyPackage;
    options.packagePath = emptyPackage.path();
    std::vector<Sketch> controls;
    for (const char* name :
         {"btn_home", "btn_reset", "btn_bugreport", "btn_review", "btn_effect0", "btn_effect1"}) {
        controls.push_back(button(name));
    }
    // It starts hidden, yet the tap below must reach it and send one request, so the room has to
    // reveal it.
    controls.push_back(button("btn_moregame").hidden());
    ownInterface(folder, controls);

    play().tap("btn_bugreport").tap("btn_moregame").tap("btn_review").tap("btn_effect1").tap("btn_home");
    for (const char* request : {"sendMail", "showMoreGame", "showReview"})
        EXPECT_EQ(shellRequests(request), 1);
    // The fallback is true, so this fails unless false was really stored.
    EXPECT_FALSE(store().getBool("soundEnable", true));
    player().quitAndContinue().tap("btn_reset");
    EXPECT_THAT(road->exits(), ElementsAre("loading Attic icon.png", "title Attic Attic icon.png"));
}

TEST_F(RoomTest, WarningsStartHiddenWhateverTheInterfaceSays) {
    const TempFolder emptyPackage;
    options.packagePath = emptyPackage.path();
    std::vector<Sketch> controls{button("btn_home"), button("btn_reset")};
    // A std::string is needed here, as two string literals can't be joined with +.
    for (const std::string topic : {"home", "reset"}) {
        controls.push_back(
            layout(topic + "_warning", {text("btn_" + topic + "_text"), button("btn_" + topic + "_cancel"),
                                        button("btn_" + topic + "_confirm")}));
    }
    ownInterface(folder, controls);

    // The left side has to come first, since play() starts the room that player() is then asked
    // about.
    EXPECT_FALSE(play().sees("home_warning") || player().sees("reset_warning"));
    EXPECT_TRUE(player().tap("btn_reset").sees("reset_warning"));
    EXPECT_FALSE(player().tap("btn_reset_cancel").sees("reset_warning"));
}

TEST_F(RoomTest, TextsFollowTheLanguageAndFallBackByWholeTables) {
    struct Case {
        Language language;
        const char* text;
        const char* homeWarning;
        const char* resetWarning;
    };
    const char* english = "Return to the game selection screen.";
    const char* englishReset = "Saved game data will be deleted. Is it ok?";
    // The first entry names Case so that the type of the list can be deduced; the braced entries
    // after it follow.
    for (const auto& [language, expected, warning, resetWarning] :
         {Case{Language::English, "5", english, englishReset},
          {Language::Chinese, "门", "退出遊戲返回首頁", "重置后您之前的游戏数据会丢失。确定重置吗？"},
          {Language::Korean, "", english, englishReset},
          {Language::Japanese, "5", "プレイ中のゲームを中断し、ゲーム選択画面に戻ります。",
           "これまでのデータは失われます。よろしいですか？"},
          {languageOfLocale("fr_FR"), "5", english, englishReset}}) {
        options.language = language;
        EXPECT_EQ(begin().textOf("btn_home_text"), warning);
        EXPECT_EQ(player().textOf("btn_reset_text"), resetWarning);
        // A table is chosen whole. Korean has one that is empty, so "k" reads as "" there, while
        // Japanese and French have none and take the English one, whose number 5 reads as "5".
        LocalStringsManager::getInstance()->init(R"({"19":{"k":"門"},"1":{"k":"门"},"0":{"k":5},"8":{}})");
        EXPECT_EQ(localText("k"), expected);
        EXPECT_EQ(localText("info1"), "");
    }
}

TEST_F(RoomTest, EveryControlCanBeReachedOnEveryScreen) {
    // One screen is about 2.2 times as tall as it is wide, the other only about 1.3 times, so the
    // layout is tried both narrow and broad.
    for (const Size screen : {Size{731, 1625}, Size{1000, 1333}}) {
        options.screen = screen;
        play().tap("btn_hint").tap("btn_answer").tap("btn_close").tap("btn_help").tap("help_panel");
        player().tap("btn_note").tap("btn_eraser").tap("btn_close");
        player().tap("btn_camera").tap("btn_camera").tap("btn_cap_2").tap("btn_note_close");
        player().tap("btn_menu").tap("btn_ex_sound").tap("btn_back").tap("btn_home").tap("btn_home_confirm");
        EXPECT_FALSE(player().isInRoom());
    }
}

}  // namespace
}  // namespace vaultlark
