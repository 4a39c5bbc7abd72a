/*
 * Checks the values that tweens give a node on their way and at their end, and the easing curves
 * that shape them. The fixture's node is stepped at 30 frames a second, so half a second is 15
 * frames. End values are mostly compared exactly, since a tween has to land on its target and not
 * merely near it.
 */
#include "../scene/OnStage.h"
#include "stage/actions/Actions.h"

namespace vaultlark {
namespace {

class Tweens : public OnStage {
protected:
    // The fractions have no exact binary form, so a start with rounded steps added to it could
    // miss the target.
    Node* node = put(scene(), {{10.1F, 20.3F}, {50, 50}});
};

TEST_F(Tweens, LandExactlyOnTheirLastFrame) {
    node->runAction(act::ease(Ease::BackOut, act::moveTo(0.5F, {0.3F, -70.7F})));
    node->runAction(act::ease(Ease::ElasticOut, act::rotateTo(0.5F, 33.3F)));
    node->runAction(act::scaleTo(0.5F, {0.15F, -1}));
    node->runAction(act::resizeTo(0.5F, {7, 9}));
    node->runAction(act::fadeTo(0.5F, 77));
    node->runAction(act::tintTo(0.5F, {1, 2, 3}));

    // Frame 14 of 15: the fade must still be under way, so that landing a frame early fails too.
    stage.step(14);
    EXPECT_GT(node->opacity(), 77);
    stage.step();

    EXPECT_FALSE(node->hasActions());
    EXPECT_EQ(node->position(), (Vec2{0.3F, -70.7F}));
    EXPECT_EQ(node->rotation(), 33.3F);
    EXPECT_EQ(node->scale(), (Vec2{0.15F, -1}));
    EXPECT_EQ(node->contentSize(), (Size{7, 9}));
    EXPECT_EQ(node->opacity(), 77);
    EXPECT_EQ(node->color(), (Color{1, 2, 3}));
}

TEST_F(Tweens, ThatOverlapAddUp) {
    node->setPosition({10, 20});
    // A new set starts every 4 frames, while moves last 21 and jumps 9, so they overlap. Each must
    // add its own change to what the others left: x is 10 + 3 * 100 + 3 * 1 = 313, y is 20 - 3 * 7
    // = -1 as jumps come back down, and the width doubles three times to a scale of 8.
    for (int press = 0; press < 3; ++press) {
        node->runAction(act::moveBy(0.7F, {100, -7}));
        node->runAction(act::jumpBy(0.3F, {1, 0}, 40, 2));
        node->runAction(act::ease(Ease::BackInOut, act::rotateBy(0.7F, 60)));
        node->runAction(act::resizeBy(0.7F, {10, 0}));
        node->runAction(act::scaleBy(0.7F, {2, 1}));
        stage.step(4);
    }
    ASSERT_TRUE(stage.settle());

    EXPECT_EQ(node->position(), (Vec2{313, -1}));
    EXPECT_EQ(node->rotation(), 180);
    EXPECT_EQ(node->contentSize(), (Size{80, 50}));
    EXPECT_NEAR(node->scale().x, 8, 1e-4);
}

TEST_F(Tweens, RotateTheShorterWay) {
    struct Turn {
        float from, to, halfWay;
    };
    // From 360 to 60 the shorter way is 60 forwards, so the node passes 390 and yet ends on 60,
    // the value asked for. From 0 to 270 it goes back through -45. A tie of 180 goes forwards.
    for (const Turn turn :
         {Turn{300, 360, 330}, {360, 60, 390}, {0, 270, -45}, {0, 180, 90}, {20, -30, -5}}) {
        node->setRotation(turn.from);
        node->runAction(act::rotateTo(1, turn.to));
        stage.advance(0.5);
        EXPECT_NEAR(node->rotation(), turn.halfWay, 0.01);
        stage.advance(0.5);
        EXPECT_EQ(node->rotation(), turn.to);
    }
}

TEST_F(Tweens, FollowTheirArcs) {
    // Half-way is a top for one jump and for three, where it is the middle of the second. The
    // curve's two control points weigh 3/8 each there, so its height is 80 * 6/8 = 60.
    const std::vector<std::pair<RefPtr<Action>, Vec2>> arcs{
        {act::jumpTo(1, {100, 0}, 30, 1), {50, 30}},
        {act::jumpBy(1, {100, 0}, 30, 3), {50, 30}},
        {act::bezierTo(1, {0, 80}, {100, 80}, {100, 0}), {50, 60}}};
    for (const auto& [action, top] : arcs) {
        node->setPosition({});
        node->runAction(action);
        stage.advance(0.5);
        EXPECT_LT((node->position() - top).length(), 0.01);
        stage.advance(0.5);
        EXPECT_EQ(node->position(), (Vec2{100, 0}));
    }
}

TEST_F(Tweens, BlinkAndEndVisibleEvenWhenOverlappingOrStopped) {
    node->runAction(act::blink(0.5F, 3));
    int hidings = 0;
    while (node->hasActions()) {
        const bool wasVisible = node->isVisible();
        stage.step();
        if (wasVisible && !node->isVisible()) ++hidings;
    }
    EXPECT_EQ(hidings, 3);

    for (const bool stopped : {false, true}) {
        node->runAction(act::blink(0.5F, 3));
        stage.step();
        ASSERT_FALSE(node->isVisible());
        // The second blink starts while the first has the node hidden. If it took that for the
        // state to restore, the node would stay hidden for good.
        node->runAction(act::blink(0.5F, 3));
        if (stopped) node->stopAllActions();
        ASSERT_TRUE(stage.settle());
        EXPECT_TRUE(node->isVisible());
    }
}

TEST_F(Tweens, DontWrapOpacityWhenTheEaseOvershoots) {
    // BackOut goes beyond 1 at 0.7, which asks for an opacity below 0. It has to stop at 0, not
    // come round to a high value.
    node->runAction(act::ease(Ease::BackOut, act::fadeOut(1)));
    stage.advance(0.7);
    EXPECT_EQ(node->opacity(), 0);
}

TEST(Easing, HasItsShapesAndNoJumps) {
    EXPECT_LT(eased(Ease::BackIn, 0.3F), 0);
    EXPECT_GT(eased(Ease::BackOut, 0.7F), 1);
    // 1 - sqrt(1 - 0.36) = 0.2.
    EXPECT_NEAR(eased(Ease::CircleIn, 0.6F), 0.2, 1e-5);
    EXPECT_NEAR(eased(Ease::ElasticOut, 0.15F), 1.354, 1e-3);
    EXPECT_NEAR(eased(Ease::Bounce, 4.0F / 11), 1, 1e-3);
    for (int index = 0; index <= static_cast<int>(Ease::Bounce); ++index) {
        const auto ease = static_cast<Ease>(index);
        for (float step = 0; step < 1000; ++step) {
            // The tolerance has little to spare: the last step of CircleIn, from 0.999 to 1, rises
            // by about 0.045.
            ASSERT_NEAR(eased(ease, step / 1000), eased(ease, (step + 1) / 1000), 0.05)
                << index << " at " << step;
        }
    }
}

}  // namespace
}  // namespace vaultlark
