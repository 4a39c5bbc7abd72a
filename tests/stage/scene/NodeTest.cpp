/*
 * Checks nodes as a tree: how transforms, resizes, colour and opacity pass from parent to child,
 * how nodes are looked up and cloned, and what ends when a subtree leaves the scene. Trees are
 * built under the fixture's running scene and inspected through getters, pixels or the journal.
 * Several tests change the tree from within its own callbacks, or put a removed subtree back.
 */
#include "stage/scene/Node.h"

#include "OnStage.h"
#include "stage/actions/Actions.h"
#include "stage/widgets/Layout.h"
#include "support/LogCapture.h"

namespace vaultlark {
namespace {

using Nodes = OnStage;

TEST_F(Nodes, TurnClockwiseAndScaleAboutTheirAnchor) {
    Node* table = put(scene(), {{100, 200}, {}});
    Node* card = put(*table, {{50, 50}, {40, 20}});
    card->setAnchor({0.5F, 0.5F});
    card->setScale({2, 1});
    card->setRotation(90);

    // The anchor lies at (100 + 50, 200 + 50) = (150, 250). The point is 20 units right of it, 40
    // after scaling, and a clockwise quarter turn points that down, to (150, 210).
    const Vec2 rightEdge = card->convertToWorld({40, 10});
    EXPECT_LT((rightEdge - Vec2{150, 210}).length(), 0.01);
    EXPECT_LT((card->convertToNode(rightEdge) - Vec2{40, 10}).length(), 0.01);
    EXPECT_NEAR(card->worldBounds().size.width, 20, 0.01);
    EXPECT_NEAR(card->worldBounds().size.height, 80, 0.01);
}

TEST_F(Nodes, CarryAResizeDownToPinnedAndStretchingChildren) {
    Node* root = put(scene(), {{}, {750, 1334}});
    Node* bar = put(*root, {{0, 1234}, {750, 100}});
    bar->setPin({0, 1});
    bar->setStretch({1, 0});
    Node* title = put(*bar, {{375, 50}, {}});
    title->setPin({0.5F, 0});
    Node* loose = put(*root, {{10, 10}, {}});

    // The root grows by (250, 166). Pinned to the top, the bar moves up to 1234 + 166 = 1400 and
    // stretches by 250; the title, pinned at half the width, moves by 125. A node with neither
    // stays put.
    root->setContentSize({1000, 1500});

    EXPECT_EQ(bar->worldBounds(), (Rect{{0, 1400}, {1000, 100}}));
    EXPECT_EQ(title->position(), (Vec2{500, 50}));
    EXPECT_EQ(title->pinShift(), (Vec2{125, 0}));
    EXPECT_EQ(loose->position(), (Vec2{10, 10}));
}

TEST_F(Nodes, AreFoundDepthFirstAndByType) {
    Node* deep = put<Layout>(*put(scene()));
    Node* direct = put(scene());
    deep->setName("key");
    direct->setName("key");

    EXPECT_EQ(find<Layout>(&scene(), "key"), deep);
    EXPECT_EQ(findChild(&scene(), "key"), direct);
    // The only direct child with this name is a plain Node, and the Layout lies one level deeper,
    // where findChild doesn't look.
    EXPECT_EQ(findChild<Layout>(&scene(), "key"), nullptr);
    EXPECT_EQ(find(&scene(), "lock"), nullptr);
    EXPECT_EQ(find(nullptr, "key"), nullptr);
}

TEST_F(Nodes, PassColourAndOpacityToTheirChildren) {
    Node* group = put(scene());
    put<Layout>(*group, {{}, {100, 100}})->setBackgroundColor(kWhite);
    group->setColor({255, 0, 255});
    group->setOpacity(128);

    const Color seen = stage.pixelAt({50, 50});
    // White tinted by the group keeps red at 255, and an opacity of 128 brings it to about 128
    // over black. Green is multiplied by 0.
    EXPECT_NEAR(seen.r, 128, 2);
    EXPECT_EQ(seen.g, 0);
}

TEST_F(Nodes, CloneTheirSubtreeButNotItsBehaviour) {
    auto* box = watch(put<Layout>(scene(), {{}, {100, 100}}), "box");
    box->setCustomProperty("{}");
    box->setBackgroundColor({0, 255, 0});
    box->runAction(act::delay(1));
    Node* lid = put(*box, {{5, 5}, {}});
    lid->setName("lid");
    // With this pin the lid would move if its copy were attached before the copied box had its
    // size of 100; it has to stay at (5, 5).
    lid->setPin({1, 1});

    Node* copy = box->clone();
    copy->setPosition({200, 0});
    scene().addChild(copy);
    stage.tap({250, 50});

    // The copy can be touched, like the box, but the empty journal shows that the touch listener
    // wasn't copied.
    EXPECT_EQ(director().touchReceiverAt({250, 50}), copy);
    EXPECT_THAT(noted(), IsEmpty());
    EXPECT_FALSE(copy->hasActions());
    EXPECT_EQ(copy->customProperty(), "{}");
    EXPECT_EQ(find(copy, "lid")->position(), (Vec2{5, 5}));
    EXPECT_EQ(lid->parent(), box);
    EXPECT_EQ(stage.pixelAt({250, 50}), (Color{0, 255, 0}));
}

TEST_F(Nodes, EndEverythingInTheSubtreeWhenRemoved) {
    const RefPtr<Node> panel = put(scene());
    Node* child = put(*panel);
    child->runAction(act::after(0.1F, note("action")));
    child->schedule("tick", 0, note("timer"));
    child->listenToTouches([&](const Touch&) { journal.emplace_back("touch"); });
    child->whenLeaving(note("left"));

    panel->removeFromParent();
    EXPECT_FALSE(child->isRunning());
    // Adding the panel again must not revive the child's action, timer, touch listener or leaving
    // callback. "left" is noted once although the panel leaves twice.
    scene().addChild(panel);
    stage.tap({1, 1});
    stage.advance(1);
    panel->removeFromParent();

    EXPECT_THAT(noted(), ElementsAre("left"));
}

TEST_F(Nodes, MayRearrangeTheTreeWhileLeaving) {
    Node* panel = put(scene());
    Node* first = put(*panel);
    Node* second = put(*panel);
    const WeakPtr<Node> third = put(*panel);
    // Runs while the scene is removing its children: it moves one sibling out to the scene and
    // clears the rest. The moved node must survive that removal, and the third must still leave
    // exactly once.
    first->whenLeaving([&] {
        scene().addChild(second);
        panel->removeAllChildren();
    });
    third.get()->whenLeaving(note("third left"));
    stage.step();

    scene().removeAllChildren();
    stage.step();

    EXPECT_THAT(noted(), ElementsAre("third left"));
    EXPECT_FALSE(third);
    EXPECT_THAT(scene().children(), ElementsAre(second));
    EXPECT_TRUE(second->isRunning());
}

TEST_F(Nodes, RefuseToBecomeTheirOwnAncestor) {
    const LogCapture log;
    Node* outer = put(scene());
    // Accepting this would close a loop of parents. The call is refused with one logged fault, and
    // the outer node stays in the scene.
    put(*outer)->addChild(outer);

    EXPECT_EQ(outer->parent(), &scene());
    EXPECT_EQ(log.faults().size(), 1U);
}

}  // namespace
}  // namespace vaultlark
