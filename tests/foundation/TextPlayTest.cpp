/*
 * Plays a typing action on a text widget and moves the stage clock to see how much has appeared.
 * The action replaces the widget's text from its first step, and stopping it leaves what has been
 * typed so far.
 */
#include "foundation/TextPlay.h"

#include "stage/widgets/Text.h"
#include "support/OnStage.h"

namespace vaultlark {
namespace {

class TextPlayTest : public OnStage {
protected:
    TextPlayTest() { director().runningScene()->addChild(widget); }

    RefPtr<Text> widget = create<Text>("old");
};

TEST_F(TextPlayTest, TypesFromNothingAndACopyStartsOver) {
    const RefPtr<TextPlay> typing = TextPlay::create(1, "abcd");
    widget->runAction(typing);
    stage.advance(0.5);
    EXPECT_EQ(widget->text(), "");
    stage.advance(2);
    EXPECT_EQ(widget->text(), "ab");
    widget->stopAllActions();
    stage.advance(2);
    EXPECT_EQ(widget->text(), "ab");

    widget->runAction(typing->copy());
    stage.advance(1.5);
    EXPECT_EQ(widget->text(), "a");
    ASSERT_TRUE(stage.settle());
    EXPECT_EQ(widget->text(), "abcd");
}

TEST_F(TextPlayTest, ThreeByteCharactersAreCompleteAfterAThirdOfTheTime) {
    // Two characters at 3 seconds each last 6 seconds, but the 6 bytes set the pace: one character
    // a second. Both are up after 2 seconds, and the action runs on for the other 4.
    widget->runAction(TextPlay::create(3, "灯火"));
    stage.advance(1.5);
    EXPECT_EQ(widget->text(), "灯");
    stage.advance(1);
    EXPECT_EQ(widget->text(), "灯火");
    stage.advance(3);
    EXPECT_TRUE(widget->hasActions());
    stage.advance(1);
    EXPECT_FALSE(widget->hasActions());
}

TEST_F(TextPlayTest, EndsOnAnEmptyTextAndOnANodeThatIsNoText) {
    widget->runAction(TextPlay::create(1, ""));
    director().runningScene()->runAction(TextPlay::create(0.1F, "abc"));
    EXPECT_TRUE(stage.settle(1));
    EXPECT_EQ(widget->text(), "");
}

}  // namespace
}  // namespace vaultlark
