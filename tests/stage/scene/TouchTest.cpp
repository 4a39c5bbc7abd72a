/*
 * Checks which widget or listening node gets a touch, and how a touch ends. Touches are sent
 * through the headless stage, or the director is asked directly for the receiver at a point. Most
 * widgets note their phases in the journal, so its order shows both who heard a touch and who came
 * first.
 */
#include "OnStage.h"
#include "stage/widgets/Layout.h"

namespace vaultlark {
namespace {

constexpr Rect kBox{{0, 0}, {100, 100}};
constexpr Vec2 kInside{50, 50};

// Two widgets over the same box. The members are initialised in order, so the second is added to
// the scene later and lies on top.
class Touches : public OnStage {
protected:
    Layout* below = watch(put<Layout>(scene(), kBox), "below");
    Layout* above = watch(put<Layout>(scene(), kBox), "above");
};

TEST_F(Touches, AreSwallowedByTheTopWidgetEvenUnheardAndTransparent) {
    stage.tap(kInside);
    EXPECT_THAT(noted(), ElementsAre("above began", "above ended"));

    // Without a listener and fully transparent, the top widget still keeps the touch from the one
    // below.
    above->setTouchListener({});
    above->setOpacity(0);
    stage.tap(kInside);
    EXPECT_THAT(noted(), IsEmpty());
}

TEST_F(Touches, ReachBothWhenSwallowingIsOff) {
    above->setSwallowsTouches(false);
    stage.tap(kInside);
    EXPECT_THAT(noted(), ElementsAre("above began", "below began", "above ended", "below ended"));
}

TEST_F(Touches, PassAWidgetThatCantTakeThem) {
    const std::vector<std::function<void(Layout&, Layout&)>> obstacles{
        [](Layout&, Layout& child) { child.setVisible(false); },
        [](Layout&, Layout& child) { child.setEnabled(false); },
        [](Layout&, Layout& child) { child.setTouchEnabled(false); },
        [](Layout&, Layout& child) { child.setScale(0); },
        [](Layout& parent, Layout&) { parent.setVisible(false); },
        [](Layout& parent, Layout&) { parent.setEnabled(false); },
        [](Layout& parent, Layout&) { parent.setClipping(true); }};
    for (std::size_t index = 0; index < obstacles.size(); ++index) {
        auto* parent = put<Layout>(scene(), {{}, {10, 10}});
        auto* child = watch(put<Layout>(*parent, kBox), "child");
        // Proves that the child would take the touch, so that the second check can only pass
        // because of the obstacle.
        EXPECT_EQ(director().touchReceiverAt(kInside), child);
        obstacles[index](*parent, *child);
        EXPECT_EQ(director().touchReceiverAt(kInside), above) << "obstacle " << index;
    }
}

TEST_F(Touches, AreNotEnabledByAListener) {
    // The new widget lies on top but was never enabled for touch, so the one beneath it is still
    // the receiver.
    onTap(put<Layout>(scene(), kBox), note("tapped"));
    EXPECT_EQ(director().touchReceiverAt(kInside), above);
}

TEST_F(Touches, AreCancelledByAReleaseOutsideOrAnotherTouch) {
    stage.drag(kInside, {300, 50});
    EXPECT_THAT(noted(), ElementsAre("above began", "above cancelled"));

    stage.touch(TouchPhase::Began, kInside);
    // This tap hits no widget, but its beginning cancels the touch that is still held.
    stage.tap({300, 300});
    EXPECT_THAT(noted(), ElementsAre("above began", "above cancelled"));
}

// Else a finger that slides over a widget and lets go on it would set off what a tap on it does.
TEST_F(Touches, TapOnlyWhileTheFingerStaysNearWhereItCameDown) {
    // Replaces the listener set by the fixture, so "began" and "ended" are no longer noted here.
    onTap(above, note("tapped"));
    stage.drag(kInside, kInside + Vec2{kTapReachUnits / 2, 0});
    EXPECT_THAT(noted(), ElementsAre("tapped"));
    // Starts and ends inside the widget, but 80 units apart, so it isn't a tap.
    stage.drag({10, 50}, {90, 50});
    stage.drag({50, 50}, {50, 50 + 2 * kTapReachUnits});
    EXPECT_THAT(noted(), IsEmpty());
}

TEST_F(Touches, EndSafelyWhenTheirWidgetGoesWhileHeld) {
    const auto holdThrough = [&](const std::function<void(Widget&)>& change) {
        auto* widget = watch(put<Layout>(scene(), kBox), "held");
        stage.touch(TouchPhase::Began, kInside);
        // Drops "held began", so that what is returned starts with the effect of the change.
        noted();
        change(*widget);
        stage.step();
        stage.touch(TouchPhase::Moved, kInside);
        stage.touch(TouchPhase::Ended, kInside);
        return noted();
    };
    // A removed widget hears nothing more, not even a cancel, and the rest of the touch doesn't
    // pass to the widgets beneath. A disabled or hidden one gets a single cancel and no end.
    EXPECT_THAT(holdThrough([](Widget& widget) { widget.removeFromParent(); }), IsEmpty());
    EXPECT_THAT(holdThrough([](Widget& widget) { widget.setEnabled(false); }), ElementsAre("held cancelled"));
    EXPECT_THAT(holdThrough([](Widget& widget) { widget.setVisible(false); }), ElementsAre("held cancelled"));
}

TEST_F(Touches, LetAListenerReplaceItselfAndRemoveEverything) {
    above->setSwallowsTouches(false);
    const WeakPtr<Node> gone = above;
    // The callback replaces itself and empties the scene, then still uses its captured entry and
    // the widget. Both must last until it returns, and the widget must be gone once the touch has
    // been delivered.
    onTap(above, [&, entry = std::string(40, 'x')] {
        onTap(above, note("second"));
        scene().removeAllChildren();
        above->setName(entry);
        journal.push_back(above->name().substr(0, 1));
    });
    stage.step();

    stage.touch(TouchPhase::Began, kInside);
    stage.touch(TouchPhase::Ended, kInside);

    // The lower widget went with the rest of the scene, so its touch has no noted end.
    EXPECT_THAT(noted(), ElementsAre("below began", "x"));
    EXPECT_FALSE(gone);
}

TEST_F(Touches, GoToAListeningNodeAnywhereButUnderWhatIsAboveIt) {
    std::vector<Touch> heard;
    // The node has no size, yet it hears touches anywhere. Being above the two widgets, it also
    // keeps the drag from them; the button is added later, lies above it and takes the tap for
    // itself.
    put(scene())->listenToTouches([&](const Touch& touch) { heard.push_back(touch); });
    watch(put<Layout>(scene(), {{600, 600}, {100, 100}}), "button");

    stage.drag(kInside, {450, 50}, 2);
    stage.tap({650, 650});

    // One beginning, two moves and one end. The drag covers 400 units in two moves, so the second
    // goes from x = 250 to 450.
    ASSERT_EQ(heard.size(), 4U);
    EXPECT_EQ(heard[2].start, kInside);
    EXPECT_EQ(heard[2].previous, (Vec2{250, 50}));
    EXPECT_EQ(heard[2].position, (Vec2{450, 50}));
    EXPECT_EQ(heard[3].phase, TouchPhase::Ended);
    EXPECT_THAT(noted(), ElementsAre("button began", "button ended"));
}

}  // namespace
}  // namespace vaultlark
