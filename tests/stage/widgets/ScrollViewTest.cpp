/*
 * Drives a scrolling view, and a page view within it, by finger and wheel, and checks where the
 * content comes to rest and which widgets heard of the touch. Watched widgets write what they hear
 * into a journal. Reading it with noted() also empties it, so a check covers just what came since
 * the last one.
 */
#include "stage/widgets/ScrollView.h"

#include "../scene/OnStage.h"
#include "stage/widgets/PageView.h"

namespace vaultlark {
namespace {

// A list 400 high over content 2,000 high.
class Scrolling : public OnStage {
protected:
    Scrolling() { list->setInnerSize({400, 2000}); }

    // The content's y is 400 - 2000 = -1600 at its top and 0 at its end, so this runs from 0 to
    // 1600.
    float scrolled() const { return list->innerPosition().y + 1600; }

    // The finger rests before it lifts.
    void pull(Vec2 from, Vec2 to) {
        stage.touch(TouchPhase::Began, from);
        stage.touch(TouchPhase::Moved, to);
        // Without this rest the list would glide on after the lift, and the checks of exact places
        // would fail.
        stage.advance(0.5);
        stage.touch(TouchPhase::Ended, to);
        ASSERT_TRUE(stage.settle());
    }

    // Three pages at the top of the list.
    PageView* addBanner() {
        auto* banner = create<PageView>();
        for (const char* name : {"one", "two", "three"}) banner->addPage(watch(create<Layout>(), name));
        banner->setContentSize({400, 200});
        banner->setPosition({0, 1800});
        list->addChild(banner);
        return banner;
    }

    ScrollView* list = put<ScrollView>(scene(), {{}, {400, 400}});
};

TEST_F(Scrolling, StartsAtTheTopFollowsTheFingerAndStopsAtTheEnds) {
    EXPECT_EQ(scrolled(), 0);
    pull({200, 100}, {200, 300});
    EXPECT_EQ(scrolled(), 200);
    pull({200, 100}, {200, 5000});
    EXPECT_EQ(scrolled(), 1600);
    pull({200, 100}, {200, -5000});
    EXPECT_EQ(scrolled(), 0);
}

TEST_F(Scrolling, TakesADragFromAWidgetButLeavesItAShakyTap) {
    watch(put<Layout>(*list, {{}, {400, 2000}}), "row");
    stage.drag({200, 100}, {205, 110});
    EXPECT_THAT(noted(), ElementsAre("row began", "row ended"));
    EXPECT_EQ(scrolled(), 0);

    pull({200, 100}, {200, 200});
    EXPECT_THAT(noted(), ElementsAre("row began", "row cancelled"));
}

TEST_F(Scrolling, GlidesAfterAFlickUntilAFingerStopsIt) {
    watch(put<Layout>(*list, {{}, {400, 2000}}), "row");
    stage.drag({200, 20}, {200, 380});
    stage.step(2);
    const float caughtAt = scrolled();
    // The finger itself moved only 360; what goes beyond that is the glide.
    EXPECT_GT(caughtAt, 400);
    noted();

    stage.tap({200, 200});
    ASSERT_TRUE(stage.settle());
    EXPECT_EQ(scrolled(), caughtAt);
    EXPECT_THAT(noted(), IsEmpty());
}

TEST_F(Scrolling, AnswersTheWheelUnlessCoveredOrSwitchedOff) {
    watch(put<Layout>(*list, {{}, {400, 2000}}), "row");
    director().dispatchWheel({200, 200}, -2);
    const float wheeled = scrolled();
    EXPECT_GT(wheeled, 0);

    Node* cover = watch(put<Layout>(scene(), {{}, {400, 400}}), "cover");
    director().dispatchWheel({200, 200}, -2);
    cover->removeFromParent();
    list->setTouchEnabled(false);
    director().dispatchWheel({200, 200}, -2);
    pull({200, 100}, {200, 300});
    // One check for three attempts: the wheel over a cover, then the wheel and a finger on a list
    // switched off.
    EXPECT_EQ(scrolled(), wheeled);
}

TEST_F(Scrolling, KeepsItsTopThroughResizingEmptyingAndCloning) {
    put(*list)->setName("row");
    pull({200, 100}, {200, 200});
    list->setContentSize({400, 600});
    // The pull left y at -1500. The view grows by 200 and its top edge must show the same content,
    // so y becomes -1500 + 200 = -1300.
    EXPECT_EQ(list->innerPosition().y, -1300);

    auto* copy = dynamic_cast<ScrollView*>(list->clone());
    EXPECT_EQ(copy->innerPosition().y, -1300);
    EXPECT_NE(findChild(&copy->inner(), "row"), nullptr);

    list->removeAllChildren();
    list->setInnerSize({400, 100});
    EXPECT_THAT(list->inner().children(), IsEmpty());
    EXPECT_TRUE(list->inner().isRunning());
    // Content lower than the view hangs from its top: 600 - 100 = 500.
    EXPECT_EQ(list->innerPosition().y, 500);
}

TEST_F(Scrolling, TurnsOnePageForASwipeAndSpringsBackFromANudge) {
    PageView* banner = addBanner();
    banner->setPageTurnListener([&] { journal.push_back("page " + std::to_string(banner->currentPage())); });

    pull({300, 300}, {250, 300});
    // A nudge of 50 turns no page, but the listener is still called once the banner rests, on page
    // 0.
    EXPECT_THAT(noted(), ElementsAre("one began", "one cancelled", "page 0"));
    stage.drag({390, 300}, {10, 290}, 2);
    ASSERT_TRUE(stage.settle());
    stage.tap({200, 300});
    EXPECT_THAT(noted(), ElementsAre("one began", "one cancelled", "page 1", "two began", "two ended"));
    EXPECT_EQ(banner->innerPosition(), (Vec2{-400, 0}));
    EXPECT_EQ(scrolled(), 0);
}

TEST_F(Scrolling, LeavesUprightDragsAndTheWheelOnABannerToTheList) {
    PageView* banner = addBanner();
    pull({200, 250}, {170, 300});
    // The finger goes 30 to the left but 50 up, so the list takes the drag and the banner stays.
    EXPECT_EQ(scrolled(), 50);
    director().dispatchWheel({200, 350}, 5);
    EXPECT_EQ(scrolled(), 0);
    EXPECT_EQ(banner->innerPosition(), Vec2{});
}

TEST_F(Scrolling, FinishesAPageTurnWhateverHappensToTheViewsActions) {
    PageView* banner = addBanner();
    banner->setPageTurnListener(note("rested"));
    banner->scrollToPage(2);
    // Pages count from 0, so there is no page 3; the banner must still rest on page 2, at -2 * 400
    // = -800.
    banner->scrollToPage(3);
    stage.step(2);
    banner->stopAllActions();
    ASSERT_TRUE(stage.settle());

    EXPECT_EQ(banner->innerPosition(), (Vec2{-800, 0}));
    EXPECT_THAT(noted(), ElementsAre("rested"));
}

}  // namespace
}  // namespace vaultlark
