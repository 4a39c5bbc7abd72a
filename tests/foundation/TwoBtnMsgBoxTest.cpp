/*
 * Builds the two-button message box from a scene file written for the test, then taps it at screen
 * positions. Each test adds the box to the running scene and watches it through a weak pointer,
 * which turns false once the box is destroyed. The scene file has to be in place before create()
 * is called, so the fixture writes it first.
 */
#include "foundation/TwoBtnMsgBox.h"

#include <gmock/gmock.h>

#include "stage/widgets/Text.h"
#include "support/OnStage.h"

namespace vaultlark {
namespace {

constexpr const char* kSceneFile = "package/popup_common_two_button.csb";
// On the screen, where the box has centred its root.
constexpr Vec2 kOk{475, 527};
// The root's origin lies at (75, 467) on the screen, so the button at (200, 60) in the scene file
// is met at (275, 527).
constexpr Vec2 kCancel{275, 527};

class TwoBtnMsgBoxTest : public OnStage {
protected:
    TwoBtnMsgBoxTest() {
        folder.write(kSceneFile, R"({"root": {"size": [600, 400], "children": [
            {"type": "layout", "name": "popup_bg", "size": [600, 400], "children": [
                {"type": "layout", "name": "content_box_panel", "size": [560, 200], "stretch": [1, 1]}]},
            {"type": "text", "name": "tips_text", "area": [500, 100], "position": [300, 260], "bold": true},
            {"type": "button", "name": "btn_ok", "size": [100, 80], "position": [400, 60]},
            {"type": "button", "name": "btn_cancel", "size": [100, 80], "position": [200, 60]}]}})");
    }

    static WeakPtr<Node> show(const std::string& message, const Callback& onOk = {},
                              const Callback& onCancel = {}) {
        Node* box = TwoBtnMsgBox::create(message, onOk, onCancel);
        director().runningScene()->addChild(box);
        return box;
    }

    static float heightOf(const char* name) {
        return find(director().runningScene(), name)->contentSize().height;
    }
};

TEST_F(TwoBtnMsgBoxTest, EachButtonRunsItsOwnActionAndClosesTheBox) {
    std::string answers;
    for (const Vec2 button : {kOk, kCancel}) {
        const auto box = show(
            "Sure?", [&] { answers += "ok "; }, [&] { answers += "cancel"; });
        // A drag that starts on the button must neither close the box nor run its action; a stray
        // run would show up in answers.
        stage.drag(button, {10, 10});
        EXPECT_TRUE(box);
        stage.tap(button);
        EXPECT_FALSE(box);
    }
    EXPECT_EQ(answers, "ok cancel");
}

TEST_F(TwoBtnMsgBoxTest, AnActionMayBeEmptyOrRemoveTheBoxItself) {
    for (const Vec2 button : {kOk, kCancel}) {
        // OK removes the box while its own tap is still being handled, and Cancel has no action at
        // all. Both must end with the box gone.
        const auto box = show("Sure?", [] { director().runningScene()->removeAllChildren(); });
        stage.tap(button);
        EXPECT_FALSE(box);
    }
}

TEST_F(TwoBtnMsgBoxTest, GrowsOnlyForAMessageThatDoesNotFit) {
    show("Sure?");
    EXPECT_EQ(heightOf("popup_bg"), 400);
    // Closes the first box, as heightOf() searches the whole scene by name and could otherwise
    // find the old nodes.
    stage.tap(kOk);

    std::string message;
    for (int i = 0; i < 12; ++i) message += "Is the lamp out again? ";
    const auto box = show(message);
    // The text area is 100 high in the scene file. Whatever the message needs beyond that is added
    // in full to both the background and the panel.
    const float extra = heightOf("tips_text") - 100;
    EXPECT_GT(extra, 50);
    EXPECT_FLOAT_EQ(heightOf("popup_bg"), 400 + extra);
    EXPECT_FLOAT_EQ(heightOf("content_box_panel"), 200 + extra);
    EXPECT_EQ(find<Text>(box.get(), "tips_text")->text(), message);
}

TEST_F(TwoBtnMsgBoxTest, AnIncompleteSceneFileGivesNoBox) {
    // The right name is not enough: this node has no type, and the rest of the box is absent.
    folder.write(kSceneFile, R"({"root": {"children": [{"name": "tips_text"}]}})");
    EXPECT_EQ(TwoBtnMsgBox::create("Sure?", {}, {}), nullptr);
    EXPECT_THAT(log.faults(), testing::Contains(testing::HasSubstr("tips_text")));
}

}  // namespace
}  // namespace vaultlark
