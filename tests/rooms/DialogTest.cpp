// Endings and interludes, beyond the plain run through them that every room gets.
#include <gmock/gmock.h>

#include "rooms/common/Dialog.h"
#include "rooms/common/Room.h"
#include "stage/widgets/Text.h"
#include "support/LogCapture.h"
#include "support/Player.h"
#include "support/standin/Parts.h"
#include "support/standin/StandInPlayer.h"

namespace vaultlark::standin {
namespace {

constexpr char kSecondLong[] = R"({"frames":30})";
constexpr char kPanel[] = "end_dialog_panel";

constexpr RoomSheet kSheet{
    .name = "Tale",
    .story = {{1, {.en = "one"}}, {2, {.en = "two"}}, {3, {.en = "three"}}, {8, {.en = "caption"}}},
    .steps = "1",
    .opening = {},
    .interludes = {{"pass", {{1}, {2}}, "s01"}},
    .ending = {.node = "over", .lines = {{2}, {3, Ink::Yellow}}},
};

class Tale : public MainScene {
public:
    explicit Tale(const RoomSheet& sheet) : sheet_(sheet) {}
    void setupStaticVars() override { install(*this, sheet_); }

private:
    const RoomSheet& sheet_;
};

class DialogTest : public testing::Test {
protected:
    DialogTest() {
        files.scene("s00", {}).scene("s01", {}).scene("UI_End_anim", {}, kSecondLong);
        const Sketch dialog = panel(kPanel, {sketch::text("end_dialog")}).touchable();
        const Sketch animation = sketch::node("UI_End_anim", {sketch::text("UI_End_anim_text", "as drawn")});
        // The sheet doesn't name over_again, though it has the same nodes as the two dialogs.
        for (const char* name : {"over", "pass", "over_again"}) {
            files.scene(name, {dialog, sketch::image("s05_arrow"), animation}, kSecondLong);
        }
    }

    // Quits first, so each call plays a new room. Only one step passes after the change of scene:
    // the timeline still runs, and a test that wants its taps taken must settle first.
    Player& show(const std::string& name) {
        player.quit().open("Tale").start().skipOpening().room().changeScene(name);
        return player.step();
    }

    // Up to the end of the fade.
    void readEnding() { show("over").settle().tap(kPanel).tap(kPanel, Then::Hurry).wait(0.6); }

    LogCapture log;
    RoomSheet sheet = kSheet;
    SceneBuilder files;
    // Declared after the sheet and the files, so that it is destroyed before them: its rooms keep
    // a reference to the sheet.
    Player player{[this](const std::string&) { return create<Tale>(sheet); }, files.path()};
};

TEST_F(DialogTest, TakesNoTapsDuringTheTimelineOrTheFadeAndStartsOverWhenContinued) {
    show("over").tapOver(kPanel);
    EXPECT_EQ(player.textOf("end_dialog"), "two");
    EXPECT_EQ(player.tap(kPanel).textOf("end_dialog"), "three");
    // The place in the dialog isn't kept: continuing from the second line goes back to the first.
    EXPECT_EQ(player.quitAndContinue().textOf("end_dialog"), "two");

    // Two taps for two lines; the second starts the fade, and Hurry returns while it runs. The
    // arrow is still there after 0.3 and gone after 0.3 + 0.3, hence the 0.6 in readEnding().
    player.tap(kPanel).tap(kPanel, Then::Hurry).wait(0.3);
    EXPECT_FALSE(player.canTap(kPanel));
    EXPECT_TRUE(player.sees("s05_arrow"));
    EXPECT_FALSE(player.wait(0.3).sees("s05_arrow"));
}

TEST_F(DialogTest, TheFormDecidesOnTheAnimationAndItsCaption) {
    for (const auto& [form, caption] :
         {std::pair{EndingForm::Captioned, "caption"}, {EndingForm::Animated, "as drawn"}}) {
        sheet.ending.form = form;
        readEnding();
        EXPECT_EQ(player.currentScene(), "over");
        EXPECT_EQ(player.textOf("UI_End_anim_text"), caption);
        EXPECT_EQ(player.settle().currentScene(), kEndScene);
    }
    // No settle() here: a cut has no animation to wait for after the fade.
    sheet.ending.form = EndingForm::Cut;
    readEnding();
    EXPECT_EQ(player.currentScene(), kEndScene);
}

TEST_F(DialogTest, AMissingAnimationFileOrNodeLeadsStraightToTheEndScene) {
    files.file("UI_End_anim.csb", "");
    readEnding();
    EXPECT_EQ(player.currentScene(), kEndScene);

    // The animation file is whole again and only its node is gone from the scene, so each lack is
    // tried alone.
    files.scene("UI_End_anim", {}, kSecondLong).scene("over", {panel(kPanel, {sketch::text("end_dialog")})});
    readEnding();
    EXPECT_EQ(player.currentScene(), kEndScene);
}

TEST_F(DialogTest, AMissingPanelIsLoggedAndLeavesTheFirstLineShown) {
    files.scene("over", {sketch::text("end_dialog")});
    EXPECT_EQ(show("over").settle().currentScene(), "over");
    EXPECT_THAT(log.faults(), testing::Contains(testing::HasSubstr("over.csb")));
    EXPECT_EQ(player.textOf("end_dialog"), "two");
}

TEST_F(DialogTest, APanelWithoutItsTextStillTakesTouchesButLeadsNowhere) {
    files.scene("over", {panel(kPanel, {})}, kSecondLong);
    EXPECT_FALSE(show("over").node<Widget>(kPanel).isTouchEnabled());
    EXPECT_TRUE(player.settle().node<Widget>(kPanel).isTouchEnabled());
    EXPECT_EQ(player.tap(kPanel).settle().currentScene(), "over");
    EXPECT_THAT(log.faults(), testing::Contains(testing::HasSubstr("over.csb")));
}

TEST_F(DialogTest, AnInterludeLeadsOnAndOtherNodesAreLeftAlone) {
    EXPECT_EQ(show("pass").settle().tap(kPanel).textOf("end_dialog"), "two");
    EXPECT_EQ(player.tap(kPanel).currentScene(), "s01");
    EXPECT_EQ(show("over_again").textOf("end_dialog"), "0");
}

TEST(OpeningDialog, ALineThatIsTooLongForItsBoxIsSetSmaller) {
    StandInPlayer player("Lib2024");
    const auto& line = player.open("Lib2024").start().node<Text>("dialogue_text");
    // Copied before the taps, since line refers to the node itself, whose size changes with what
    // it shows.
    const float usualSize = line.fontSize();
    EXPECT_EQ(player.tap("newbie_panel").node<Text>("dialogue_text").fontSize(), usualSize);
    player.tap("newbie_panel");
    Text& unbounded = *create<Text>(line.text(), line.fontSize());
    // Same text, size and width, but a height of 0 sets no limit, so the content height is what
    // the wrapped line needs.
    unbounded.setTextArea({line.contentSize().width, 0});
    EXPECT_LT(line.fontSize(), usualSize);
    EXPECT_LE(unbounded.contentSize().height, line.contentSize().height);
}

}  // namespace
}  // namespace vaultlark::standin
