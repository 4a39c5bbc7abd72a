/*
 * Checks that message boxes on the director's overlay show one at a time, outlast a change of
 * scene and keep touches from it. Blue at the corner means that no box is up.
 */
#include "stage/desktop/MessageBoxes.h"

#include "../render/DrawingTest.h"

namespace vaultlark {
namespace {

using MessageBoxesTest = DrawingTest;

TEST_F(MessageBoxesTest, BoxesQueueUpOverEverySceneAndOnlyOkClosesThem) {
    auto* boxes = create<MessageBoxes>();
    director().overlay().addChild(boxes);
    boxes->show("The disk is full.", "Sorry");
    boxes->show(std::string(5000, 'w'), "");
    boxes->show("The disk is full.", "Sorry");
    int touches = 0;
    auto* layer = create<Layer>();
    layer->listenToTouches([&touches](const Touch& /*touch*/) { ++touches; });
    director().replaceScene(sceneWith(layer));
    stage_.step();

    stage_.tap({10, 10});
    // A drag that merely ends on the button must not press it, or the taps below would close one
    // box too many.
    stage_.drag({10, 10}, boxes->okButton().center());
    stage_.tap(boxes->okButton().center());
    EXPECT_NE(stage_.pixelAt({10, 10}), kBlue);
    // Even 5000 letters without a break must leave the button on the screen, or the box could not
    // be closed.
    EXPECT_GT(boxes->okButton().origin.y, 0);
    stage_.tap(boxes->okButton().center());
    // Two taps have closed everything: the third box, equal to the first, was not shown again.
    EXPECT_EQ(stage_.pixelAt({10, 10}), kBlue);
    EXPECT_EQ(touches, 0);
    stage_.tap({10, 10});
    EXPECT_EQ(touches, 2);
}

}  // namespace
}  // namespace vaultlark
