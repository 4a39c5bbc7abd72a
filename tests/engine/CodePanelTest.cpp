/*
 * Builds code panels of each kind from small sketches, presses their buttons and checks the input,
 * the pictures and whether the lock opened. A panel reports its success by recording a
 * requirement, so the tests read the recorded requirements to learn what opened and how often.
 * `Then::Hurry` carries on without waiting for animations, which is how presses in mid-animation
 * are tried. The last tests cover the picture name patterns and a game of linked discs.
 */
#include "RoomTest.h"
#include "engine/locks/LockRules.h"
#include "stage/services/Audio.h"

namespace vaultlark {
namespace {

using MakeKey = Sketch (*)(std::string_view);
const MakeKey kText = [](std::string_view name) { return text(name); };
const MakeKey kImage = [](std::string_view name) { return image(name); };
const MakeKey kLayout = [](std::string_view name) { return layout(name); };
const MakeKey kButton = button;

// Its buttons are PREFIX0, PREFIX1 and so on. Opening it records the panel's name.
Sketch lock(std::string_view config, MakeKey makeKey, int keys, std::string_view name = "code_panel",
            char prefix = 'k') {
    // The doubled braces are literal ones, so a config of `"password":["0"]` becomes
    // `{"password":["0"],"params":["code_panel"]}`. The config must therefore be bare members
    // without a trailing comma.
    Sketch panel = layout(name).custom(fmt::format(R"({{{},"params":["{}"]}})", config, name));
    for (int i = 0; i < keys; ++i) panel.add(makeKey(fmt::format("{}{}", prefix, i)));
    return panel;
}

Sketch confirmed(Sketch panel) {
    return panel.add(button("code_btn_confirm"));
}

class Lock : public RoomTest {
protected:
    Lock() {
        folder.frames({"img/items/a0.png", "img/items/a1.png", "img/items/a2.png", "img/items/b00.png",
                       "img/items/b01.png"});
    }

    // Every animation takes a second.
    Player& playWith(Sketch panel) {
        folder.popup("safe", {std::move(panel), image("dial"), image("lamp")},
                     animations({{"press", 30}, {"fail", 30}}));
        play().room().popNode("safe");
        // Drops the sounds of the opening, so that later checks hear only the presses.
        takeSounds();
        return player();
    }

    // Each character names a button, not a digit to enter: "11" taps k1 twice, which takes a digit
    // from 0 to 2.
    void press(std::string_view keys) {
        for (const char key : keys) player().tap(std::string{'k', key});
    }

    void reopen() { player().closePopup().room().popNode("safe"); }
    // Requirements add up during a game, so this stays true once any panel has opened.
    bool isOpen() { return !requirements().empty(); }
};

TEST_F(Lock, DigitsWrapAreRememberedAndOpenByThemselves) {
    // Ten taps take k0 through all digits back to 0. Two on k1 then give 020, and one on k2 gives
    // the password 021.
    playWith(lock(R"("pwdtype":"NUM","password":["021"])", kText, 3)).tapTimes("k0", 10);
    EXPECT_THAT(takeSounds(), testing::Each("code_panel.mp3"));
    press("11");
    reopen();
    EXPECT_EQ(player().textOf("k1"), "2");
    EXPECT_EQ(room().getTempPWD(), "020");
    EXPECT_FALSE(isOpen());
    press("2");
    EXPECT_TRUE(isOpen());
    // The opened lock still counts: k2 goes from 1 to 2.
    press("2");
    EXPECT_EQ(player().textOf("k2"), "2");

    // Closing the pop-up kept the input, but leaving the game does not.
    player().quitAndContinue().room().popNode("safe");
    EXPECT_EQ(room().getTempPWD(), "000");
}

TEST_F(Lock, LettersWaitForTheConfirmButtonWhichWorksOnce) {
    playWith(confirmed(lock(R"("pwdtype":"char","password":["AB"])", kText, 2))).tap("code_btn_confirm");
    EXPECT_THAT(takeSounds(), IsEmpty());
    // 25 taps lead from A to Z. One more wraps k0 back to A and one on k1 gives B, so AB is
    // entered but stays unopened until it is confirmed.
    EXPECT_EQ(player().tapTimes("k0", 25).textOf("k0"), "Z");
    press("01");
    EXPECT_FALSE(isOpen());
    takeSounds();
    player().tap("code_btn_confirm").tapOver("code_btn_confirm");
    EXPECT_THAT(requirements(), ElementsAre("code_panel"));
    EXPECT_THAT(takeSounds(), ElementsAre("openqita.mp3"));
}

TEST_F(Lock, PicturesStartAtTheirDefaults) {
    for (const MakeKey kind : {kImage, kLayout}) {
        playWith(lock(R"("pwdtype":"img","password":["101"],"pwdImgs":["a0.png","a1.png","a2.png"],
                         "default_pwd_node":["12"])",
                      kind, 3, "code_panel_ex"));
        // The default has two digits for three buttons, and the third starts at 0. One press wraps
        // k1 from the last of three pictures to the first, giving 100, and one on k2 gives 101.
        EXPECT_EQ(room().getTempPWD2(), "120");
        EXPECT_TRUE(showsFrame("k1", "img/items/a2.png"));
        press("1");
        reopen();
        EXPECT_TRUE(showsFrame("k1", "img/items/a0.png"));
        press("2");
        EXPECT_TRUE(isOpen());
    }
}

TEST_F(Lock, PictureSetsStepAtTheEndOfTheirAnimation) {
    playWith(lock(R"("pwdtype":"imgbtn","password":["203"],"btnimagenames":["a%d.png","b%02d.png"],
        "btnimagecount":[3,2,0],"otherNodes":["dial","lamp"],"btnanims":["","press",""])",
                  kImage, 3, "code_panel_ex1"));
    // Halfway through the one-second animation the old picture still shows.
    player().tap("k1", Then::Hurry).wait(0.5);
    EXPECT_TRUE(room().getAnimating());
    EXPECT_TRUE(showsFrame("lamp", "img/items/b00.png"));
    player().settle();
    EXPECT_TRUE(showsFrame("lamp", "img/items/b01.png"));
    EXPECT_EQ(room().getTempPWD3(), "010");
    // A count of 0 never wraps.
    press("222001");
    // Three presses took k2 to 3, two took k0 to 2, and one wrapped k1, which has two pictures,
    // from 1 to 0. Together that is 203.
    EXPECT_TRUE(showsFrame("dial", "img/items/a2.png"));
    EXPECT_TRUE(isOpen());
}

TEST_F(Lock, RingsAreToldApartByDistance) {
    Sketch panel = lock(R"("pwdtype":"ring","password":["12"],"pwdImgs":["a0.png","a1.png","a2.png"],
                           "pwdRanges":[50,100],"pwdRingItems":["dial","lamp"])",
                        kImage, 0);
    // From the middle of the 300-unit face, this tap is 120 away and the next exactly 100, the
    // outer edge of the last ring. Both miss.
    playWith(panel.add(image("face").at({375, 500}).size({300, 300}))).tapAt("face", {150, 270});
    player().tapAt("face", {150, 250});
    EXPECT_THAT(takeSounds(), IsEmpty());
    // A ring's outer edge belongs to the next ring.
    player().tapAt("face", {150, 200}).tapAt("face", {90, 150});
    // The taps were 50 and 60 away from the middle, so both turned the second ring.
    EXPECT_EQ(room().getTempPWD(), "02");
    EXPECT_TRUE(showsFrame("lamp", "img/items/a2.png"));
    // About 14 from the middle, in the first ring: 02 becomes 12.
    player().tapAt("face", {160, 160});
    EXPECT_TRUE(isOpen());
}

TEST_F(Lock, ASequenceKeepsAnyPieceOfThePassword) {
    struct Case {
        int failLimit;
        const char* presses;
        const char* input;
    };
    // With a limit of 0 the input is emptied as soon as it is no piece of 312: "2" stays, though
    // it is not the start, while "32" and "21" are dropped, after which 3, 1, 2 still opens. With
    // 3, a wrong input stays until it has three digits. With -1 it is never emptied.
    for (const auto& [limit, presses, input] : {Case{0, "312", "312"},
                                                {0, "32", ""},
                                                {0, "2", "2"},
                                                {0, "21312", "312"},
                                                {3, "32", "32"},
                                                {3, "320", ""},
                                                {-1, "0000", "0000"}}) {
        playWith(
            lock(fmt::format(R"("pwdtype":"seq","password":["312"],"btnfailLimit":[{}])", limit), kImage, 4));
        press(presses);
        EXPECT_EQ(room().getTempPWD(), input) << presses;
        EXPECT_EQ(isOpen(), room().getTempPWD() == "312") << presses;
    }
}

TEST_F(Lock, PressOnceButtonsComeBackAfterTheFailAnimation) {
    playWith(
        lock(R"("pwdtype":"seq","password":["012"],"btnPressOnce":true,"btnfailAnim":["fail"])", kButton, 3));
    // "02" is no piece of 012, so the second press starts the fail animation. The press on k1
    // halfway through it is ignored, and k0 stays pressed until the end, when the input is emptied
    // too.
    player().tap("k0").tap("k2", Then::Hurry).wait(0.5).tap("k1", Then::Hurry);
    EXPECT_FALSE(player().canTap("k0"));
    EXPECT_EQ(player().settle().room().getTempPWD(), "");
    press("012");
    EXPECT_TRUE(isOpen());
}

TEST_F(Lock, ASequencePressWithAnimationAndActionAddsOneDigit) {
    playWith(confirmed(lock(R"("pwdtype":"seq","password":["10"],"btnanims":["press"],"btnactions":["r"],
        "btnactionvalues":[30],"btnactiontargets":["dial"],"btnactiontimes":[0.2])",
                            kImage, 2)));
    player().tap("k0", Then::Hurry).wait(0.5).tap("k1");
    // The press on k1 came during the animation and was ignored. The press on k0 has both an
    // animation and an action to wait for, but adds its digit once.
    EXPECT_EQ(room().getTempPWD(), "0");
    EXPECT_FLOAT_EQ(player().node("dial").rotation(), 30);
    player().tap("code_btn_confirm");
    press("10");
    player().tap("code_btn_confirm");
    EXPECT_TRUE(isOpen());
}

TEST_F(Lock, TilesSwapPlacesAndIgnoreTapsOnTheWay) {
    playWith(lock(R"("pwdtype":"replace","password":["2013"])", kButton, 4));
    const Vec2 firstPlace = player().node("k0").position();
    // A picked tile takes no further tap until it has been swapped.
    EXPECT_FALSE(player().tap("k0").canTap("k0"));
    // k2 changes places with the picked k0, so 0123 becomes 2103. The tap on k3 falls into the
    // move and must not pick it.
    player().tap("k2", Then::Hurry).wait(0.1).tap("k3");
    EXPECT_EQ(room().getTempPWD(), "2103");
    EXPECT_EQ(player().node("k2").position(), firstPlace);
    // The buttons are named by tile and not by place: swapping tiles 1 and 0 turns 2103 into 2013.
    press("10");
    EXPECT_TRUE(isOpen());
}

TEST_F(Lock, ClosingInMidSwapLeavesNeitherLockNorPickedTile) {
    // This swap would give 102, the password, but the pop-up closes before it ends.
    playWith(lock(R"("pwdtype":"replace","password":["102"])", kButton, 3)).tap("k0").tap("k1", Then::Hurry);
    reopen();
    EXPECT_FALSE(room().getAnimating());
    EXPECT_FALSE(isOpen());
    press("2");
    reopen();
    // Opens only from 012 with nothing picked. Had the interrupted swap been kept, this would undo
    // it; had k2 still been picked, k0 would have changed places with k2.
    press("01");
    EXPECT_TRUE(isOpen());
}

TEST_F(Lock, ClockButtonsDriveTheirTarget) {
    struct Case {
        const char* action;
        float (*read)(const Node&);
        float afterTwoPresses;
    };
    // For "sx" the product of both scales is read, which tells 30 by 1 from 30 by 30. The unknown
    // action "?" leaves the target alone, but its presses still count.
    const Case cases[] = {{"r", [](const Node& n) { return n.rotation(); }, 20},
                          {"rt", [](const Node& n) { return n.rotation(); }, 10},
                          {"s", [](const Node& n) { return n.scale().y; }, 10},
                          {"a", [](const Node& n) { return static_cast<float>(n.opacity()); }, 10},
                          {"x", [](const Node& n) { return n.position().x; }, 30},
                          {"y", [](const Node& n) { return n.position().y; }, 30},
                          {"sx", [](const Node& n) { return n.scale().x * n.scale().y; }, 30},
                          {"sy", [](const Node& n) { return n.scale().y; }, 30},
                          {"?", [](const Node& n) { return n.rotation(); }, 0}};
    for (const auto& [action, read, expected] : cases) {
        playWith(lock(
            fmt::format(R"("pwdtype":"clocking","password":["01"],"clockingcount":[3],"btnactions":["{}"],
            "btnactionvalues":[10,20,30],"btnactiontargets":["dial"],"btnactiontimes":[0.3])",
                        action),
            kImage, 2));
        press("00");
        EXPECT_FLOAT_EQ(read(player().node("dial")), expected) << action;
        // The third press wraps k0 from 2 to 0, and one on k1 completes 01. The lock opens without
        // waiting for the target's movement.
        press("0");
        player().tap("k1", Then::Hurry);
        EXPECT_TRUE(isOpen()) << action;
        // The one count is every button's.
        player().settle();
        // Two presses take k1 from 1 to 2 and back to 0.
        press("11");
        EXPECT_EQ(room().getTempPWD(), "00") << action;
    }
}

TEST_F(Lock, PanelsSideBySideKeepTheirOwnInputsAndConfirmThem) {
    // The prefix `e` keeps the second panel's button apart from the first panel's k0, as nodes are
    // found by name.
    playWith(node("both", {lock(R"("password":["001"])", kText, 3),
                           confirmed(lock(R"("pwdtype":"clocking","password":["1"])", kImage, 1,
                                          "code_panel_ex", 'e'))}));
    player().tap("e0").tap("k2").tap("code_btn_confirm");
    EXPECT_THAT(requirements(), ElementsAre("code_panel", "code_panel_ex"));
}

// Panels are set up in the order of their names, and each set-up empties all three inputs.
TEST_F(Lock, ThePanelSetUpLastKeepsItsInput) {
    const auto pictures = [](std::string_view name, int keys) -> Sketch {
        // The last character of the panel's name is its buttons' prefix, so two panels in one
        // pop-up never share a button name.
        return vaultlark::lock(R"("pwdtype":"img","pwdImgs":["a0.png"])", kImage, keys, name, name.back());
    };
    playWith(node("two", {pictures("code_panel_ex", 2), pictures("code_panel", 1)}));
    EXPECT_EQ(room().getTempPWD() + "|" + room().getTempPWD2() + "|" + room().getTempPWD3(), "|00|");
    playWith(node("two", {pictures("code_panel_ex1", 3), pictures("code_panel_ex", 2)}));
    EXPECT_EQ(room().getTempPWD() + "|" + room().getTempPWD2() + "|" + room().getTempPWD3(), "||000");
}

TEST_F(Lock, EachOfSeveralPasswordsPaysOutOnceAndASecondApart) {
    // The third entry repeats the password of the second, and its "twin" must never be paid. The
    // plain password 0 does not pay either once there are several.
    playWith(confirmed(lock(R"("password":["0"],
        "multipwd_pwd_0":["2"],"multipwd_pwd_used_0":["used2"],"multipwd_suc_cbname_0":{"params":["two"]},
        "multipwd_pwd_1":["1"],"multipwd_pwd_used_1":["used1"],"multipwd_suc_cbname_1":{},
        "multipwd_used_cbname_1":{"params":["again"]},
        "multipwd_pwd_2":["1"],"multipwd_pwd_used_2":["twin"],"multipwd_suc_cbname_2":{})",
                            kText, 1)));
    player().tap("code_btn_confirm").tap("k0").tap("code_btn_confirm", Then::Hurry);
    // This confirms 2 only 0.8 seconds after 1 was paid, so it is ignored.
    player().tap("k0", Then::Hurry).wait(0.8).tap("code_btn_confirm");
    EXPECT_THAT(requirements(), ElementsAre("used1"));
    // The first confirm pays for 2, and the next finds it used, with nothing set for that case.
    // Nine presses then lead from 2 past 9 to 1, which is used as well but has a callback for it,
    // "again".
    player().tapTimes("code_btn_confirm", 2).tapTimes("k0", 9).tap("code_btn_confirm");
    EXPECT_THAT(requirements(), ElementsAre("used1", "two", "used2", "again"));
}

TEST_F(Lock, ASwapChecksSeveralPasswords) {
    playWith(lock(R"("pwdtype":"replace","multipwd_pwd_0":["10"],"multipwd_pwd_used_0":["used"],
                     "multipwd_suc_cbname_0":{"dis":true})",
                  kButton, 2));
    // One swap turns 01 into 10, which is an entry of the list and not a plain password. Its `dis`
    // hides the panel's buttons.
    press("01");
    EXPECT_THAT(requirements(), ElementsAre("used"));
    EXPECT_FALSE(player().sees("k1"));
}

TEST_F(Lock, AButtonsOwnSoundLowersTheMusicForTenSeconds) {
    playWith(lock(R"("password":["999"],"btneffects":["do.mp3","re.mp3"])", kText, 3));
    // Music at a tenth counts as lowered already.
    audio().setMusicVolume(0.1F);
    player().tap("k0", Then::Hurry);
    EXPECT_FLOAT_EQ(audio().musicVolume(), 0.1F);
    audio().setMusicVolume(0.11F);
    player().tap("k0", Then::Hurry);
    EXPECT_FLOAT_EQ(audio().musicVolume(), 0.01F);
    audio().setMusicVolume(1);
    takeSounds();

    // k2 has no sound of its own, and the list starts over with the first. The music is still low
    // 9.5 seconds after the first press and back at 10.5, so the second press does not extend the
    // ten seconds.
    player().tap("k1", Then::Hurry).wait(4).tap("k2", Then::Hurry).wait(5.5);
    EXPECT_THAT(takeSounds(), ElementsAre("re.mp3", "do.mp3"));
    EXPECT_FLOAT_EQ(audio().musicVolume(), 0.01F);
    player().wait(1);
    EXPECT_EQ(audio().musicVolume(), 1);
}

TEST_F(Lock, NoConfigurationCrashesOrSticks) {
    for (const char* type : {"num", "img", "imgbtn", "ring", "seq", "replace", "clocking"}) {
        for (const MakeKey kind : {kText, kImage}) {
            Sketch panel =
                layout("code_panel", {button("code_btn_confirm"), sprite("decal"), kind("k0"), kind("k1")});
            // Wrong on purpose: no values or targets for the action, an unknown animation, a
            // pattern without a number, a negative count and a number in place of a list of
            // passwords.
            playWith(panel.custom(
                fmt::format(R"({{"pwdtype":"{}","password":["?"],"btnactions":["r"],"btnanims":["none"],
                "btnimagenames":["%s%n"],"btnimagecount":[-1],"default_pwd_node":["!~"],"multipwd_pwd_1":7}})",
                            type)));
            for (int i = 0; i < 20; ++i) player().tapOver("k0").tapOver("k1");
            player().tap("code_btn_confirm");
            reopen();
            EXPECT_FALSE(room().getAnimating() || isOpen()) << type;
            // Faults are expected here and are dropped, so that they do not fail the test.
            takeFaults();
        }
    }
}

TEST(LockRules, APicturePatternTakesOneIntegerAndNothingElse) {
    // The first integer conversion is filled in with its own width and base, so 11 gives "011", "
    // 11" or "b"; a second one stays as text. `%s`, `%n`, a lone `%`, braces and an excessive
    // width are copied unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"a%d.png", "a11.png"}, {"%03d_%d", "011_%d"}, {"%3i", " 11"},         {"%x", "b"},
        {"%s%n%d", "%s%n11"},   {"plain%", "plain%"},  {"%99999d", "%99999d"}, {"{}%u", "{}11"}};
    for (const auto& [pattern, name] : cases) EXPECT_EQ(pictureNameFor(pattern, 11), name);
}

class Discs : public RoomTest {
protected:
    Discs() {
        std::vector<Sketch> nodes{clickPanel({}).custom(R"({"params":["solved"]})")};
        for (int k = 0; k < 4; ++k) {
            nodes.push_back(image(fmt::format("click_img_round{}", k)));
            nodes.push_back(layout(fmt::format("click_round{}", k)));
        }
        folder.popup("fun_board", nodes);
    }

    float angle(int disc) { return player().node(fmt::format("click_img_round{}", disc)).rotation(); }
};

TEST_F(Discs, TenQuickTapsSolveItOnceHalfASecondAfterTheLast) {
    play().room().initMiniGame("fun_board");
    EXPECT_EQ(room().getTempPWD(), "0123");
    // The angles fit steps of 60, 45 and 30 degrees for discs 1 to 3, since their digits are 1, 2
    // and 3.
    EXPECT_THAT((std::vector{angle(0), angle(1), angle(2), angle(3)}), ElementsAre(0, 60, 90, 90));
    takeSounds();
    // Five taps on area 2, four on area 3 and one on area 1. The next test shows that area 3 also
    // moves disc 1, so a disc's final angle depends on more than its own taps.
    for (const char area : std::string("2222233331")) {
        player().tap(std::string("click_round") + area, Then::Hurry).step(2);
    }
    player().wait(0.35);
    EXPECT_THAT(requirements(), IsEmpty());
    player().settle();
    EXPECT_THAT((std::vector{angle(1), angle(2), angle(3)}), testing::Each(360));
    // Further taps on the solved board neither pay nor sound again.
    player().tapTimes("click_round0", 24);
    EXPECT_THAT(requirements(), ElementsAre("solved"));
    EXPECT_THAT(takeSounds(), ElementsAre("openqita.mp3"));
}

TEST_F(Discs, EachOpeningStartsAfreshAndAMissingGameChangesNothing) {
    play().room().initMiniGame("fun_board");
    // Holding the old data keeps its address from being reused; otherwise the later comparison of
    // pointers could find new data at the same place.
    const RefPtr<JsonValue> scratch = room().getMiniGameData();
    player().tap("click_round3");
    EXPECT_EQ(room().getTempPWD(), "0224");
    // Closes in mid-turn, so the next opening must not carry on from there.
    player().tap("click_round3", Then::Hurry).closePopup();
    EXPECT_EQ(room().initMiniGame("nothing"), nullptr);
    EXPECT_EQ(room().getMiniGameData(), scratch.get());
    room().initMiniGame("fun_board");
    EXPECT_EQ(room().getTempPWD(), "0123");
    EXPECT_NE(room().getMiniGameData(), scratch.get());
    EXPECT_THAT(takeFaults(), ElementsAre(HasSubstr("nothing.csb")));
}

}  // namespace
}  // namespace vaultlark
