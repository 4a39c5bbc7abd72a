/*
 * Moves an inner node behind a clipping window by drag, flick, wheel or glide. Both directions are
 * handled as one offset, which is 0 at the top or left and is turned back into a node position by
 * setOffset. interceptsTouch decides when a touch becomes a drag, onTouch follows it through
 * dragTo, and onDragEnded turns the last speed into a glide. Changes of position end in
 * onScrolled, where derived views react.
 */
#include "stage/widgets/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "stage/actions/Actions.h"
#include "stage/scene/Director.h"

namespace vaultlark {
namespace {

constexpr float kWheelUnitsPerNotch = 120;
// A flick's speed is measured over the end of the drag.
constexpr double kSpeedWindowSeconds = 0.12;
constexpr float kFrictionUnitsPerSecondSquared = 4000;
constexpr float kMaxSpeedUnitsPerSecond = 5000;

}  // namespace

// Slows down evenly until it arrives.
class ScrollView::Glide : public IntervalAction {
public:
    Glide(ScrollView& view, float seconds) : IntervalAction(seconds), view_(view), from_(view.offset()) {
        setEase(Ease::Out);
    }

private:
    void update(Node& /*inner*/, float progress) override {
        // The goal is read from the view, so glideTo must stop the old glide before it sets a new
        // goal.
        view_.setOffset(std::lerp(from_, view_.glideGoal_, progress));
    }

    ScrollView& view_;
    float from_;
};

ScrollView::ScrollView(Direction direction) : direction_(direction), inner_(create<Node>()) {
    setTouchEnabled(true);
    setClipping(true);
    // Added while host_ is still the view. From the next line on, added children go into the inner
    // node, so the two can't be swapped.
    addChild(inner_);
    host_ = inner_;
}

void ScrollView::setInnerSize(Size size) {
    hasInnerSize_ = true;
    const float growth = size.height - inner_->contentSize().height;
    inner_->setContentSize(size);
    // Positions count from the lower left, so growing from 300 to 400 high must lower the node by
    // 100 to keep its top in place.
    inner_->setPosition(innerPosition() - Vec2{0, growth});
    setOffset(offset());
}

void ScrollView::setInnerPosition(Vec2 position) {
    stopGlide();
    inner_->setPosition(position);
    onScrolled();
}

void ScrollView::onResized() {
    // viewHeight_ holds the height before the change. If the view grows by 50, the inner node goes
    // up by 50 and its top stays at the same distance from the view's.
    const float growth = contentSize().height - std::exchange(viewHeight_, contentSize().height);
    if (hasInnerSize_) {
        inner_->setPosition(innerPosition() + Vec2{0, growth});
    } else {
        inner_->setContentSize(contentSize());
    }
    setOffset(offset());
}

float ScrollView::along(Vec2 vector) const {
    // Pushing content up, or to the left, raises the offset, hence the minus for x.
    return direction_ == Direction::Vertical ? vector.y : -vector.x;
}

float ScrollView::offset() const {
    // With a view 100 high and content 300 high, y = -200 shows the top and gives 0, and y = -150
    // gives 50.
    return along(innerPosition() + Vec2{0, inner_->contentSize().height - contentSize().height});
}

float ScrollView::maxOffset() const {
    const Size inner = inner_->contentSize();
    return std::max(along({contentSize().width - inner.width, inner.height - contentSize().height}), 0.0F);
}

void ScrollView::setOffset(float offset) {
    // Content smaller than the view has a maxOffset of 0, which pins it to the start.
    offset = std::clamp(offset, 0.0F, maxOffset());
    Vec2 position = innerPosition();
    if (direction_ == Direction::Vertical) {
        position.y = contentSize().height - inner_->contentSize().height + offset;
    } else {
        position.x = -offset;
    }
    inner_->setPosition(position);
    onScrolled();
}

void ScrollView::glideTo(float offset, float seconds) {
    stopGlide();
    glideGoal_ = std::clamp(offset, 0.0F, maxOffset());
    // On the inner node, where stopping the view's own actions can't leave it half-way.
    glide_ = inner_->runAction(act::sequence({create<Glide>(*this, seconds), act::call([this] {
                                                  // Cleared before the call, since onGlideEnded may
                                                  // start a new glide, whose pointer would otherwise
                                                  // be wiped.
                                                  glide_ = {};
                                                  onGlideEnded();
                                              })}));
}

void ScrollView::stopGlide() {
    inner_->stopAction(std::exchange(glide_, {}).get());
}

// True when the content was still on its way, so that the finger meant to stop it rather than to tap.
bool ScrollView::catchGlide() {
    if (!glide_ || !isCatchable()) return false;
    stopGlide();
    // A glide that had all but arrived is stopped too, but the touch still counts as a tap.
    return std::abs(glideGoal_ - offset()) > kTapReachUnits;
}

bool ScrollView::isDragAlong(const Touch& touch) const {
    const Vec2 travel = convertToNode(touch.position) - convertToNode(touch.start);
    const float distance = std::abs(along(travel));
    // Swapping x and y gives the travel across the view. A drag mostly across is left to others,
    // and an even diagonal is taken.
    return distance > kTapReachUnits && distance >= std::abs(along({travel.y, travel.x}));
}

bool ScrollView::interceptsTouch(const Touch& touch) {
    if (!isTouchable() || maxOffset() == 0) return false;
    dragging_ = touch.phase == TouchPhase::Began ? catchGlide() : isDragAlong(touch);
    if (!dragging_) return false;
    // Also ends a glide that isCatchable protected when the finger came down.
    stopGlide();
    // Starts from where the finger came down, so the first dragTo makes up for the travel before
    // the drag was recognised.
    finger_ = {{director().now(), along(convertToNode(touch.start))}};
    return true;
}

bool ScrollView::onTouch(const Touch& touch) {
    if (!dragging_) return Layout::onTouch(touch);
    // The touch has become a drag, so the press that the view itself still holds is called off.
    if (isHeld()) Layout::onTouch({TouchPhase::Cancelled, touch.position, touch.previous, touch.start});
    const bool cancelled = touch.phase == TouchPhase::Cancelled || !isTouchable();
    if (!cancelled) dragTo(touch.position);
    if (!cancelled && touch.phase != TouchPhase::Ended) return true;
    // Must come before onDragEnded, because PageView::scrollToPage does nothing while isDragging.
    dragging_ = false;
    onDragEnded(cancelled ? 0 : dragSpeed());
    return false;
}

void ScrollView::dragTo(Vec2 world) {
    const FingerSample sample{director().now(), along(convertToNode(world))};
    setOffset(offset() + sample.place - finger_.back().place);
    // The old samples go only after the last one was used above. If the finger rested longer than
    // the window, just the new sample remains and the speed is 0.
    std::erase_if(
        finger_, [&](const FingerSample& old) { return sample.seconds - old.seconds > kSpeedWindowSeconds; });
    finger_.push_back(sample);
}

float ScrollView::dragSpeed() const {
    const double seconds =
        std::max(finger_.back().seconds - finger_.front().seconds, director().frameInterval());
    const float speed = (finger_.back().place - finger_.front().place) / static_cast<float>(seconds);
    return std::clamp(speed, -kMaxSpeedUnitsPerSecond, kMaxSpeedUnitsPerSecond);
}

void ScrollView::onDragEnded(float speed) {
    // Braking distance, with the sign of the speed: 2000 units a second coast 4000000 / 8000 = 500
    // units, in 0.5 seconds.
    const float coast = speed * std::abs(speed) / (2 * kFrictionUnitsPerSecondSquared);
    const float goal = std::clamp(offset() + coast, 0.0F, maxOffset());
    // Near an end it brakes harder, so that it leaves the finger at the finger's speed all the same.
    if (std::abs(goal - offset()) >= 1 && speed != 0) glideTo(goal, std::abs(2 * (goal - offset()) / speed));
}

bool ScrollView::onWheel(float notches) {
    // Content that fits leaves the wheel unused, so false is returned.
    if (!isTouchable() || maxOffset() == 0) return false;
    stopGlide();
    setOffset(offset() - notches * kWheelUnitsPerNotch);
    return true;
}

void ScrollView::onExit() {
    Layout::onExit();
    // A drag cut short by leaving the scene ends without onDragEnded, so no glide starts.
    dragging_ = false;
}

Node* ScrollView::cloneSelf() const {
    auto* copy = cloneAs<ScrollView>(direction_);
    copyLooksTo(*copy);
    copy->setContentSize(contentSize());
    if (hasInnerSize_) copy->setInnerSize(inner_->contentSize());
    // Comes last, because setting either size can move the inner node.
    copy->setInnerPosition(innerPosition());
    return copy;
}

}  // namespace vaultlark
