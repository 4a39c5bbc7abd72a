/*
 * Decides whether a widget may take a touch and follows that touch to its end. `onTouch` takes
 * hold when a touch begins; `followTouch` turns a lost touch into `Cancelled`, updates the held
 * and pressed flags and then tells the listener. Leaving the stage drops the hold without telling
 * the listener.
 */
#include "stage/widgets/Widget.h"

namespace vaultlark {

void Widget::setTouchEnabled(bool enabled) {
    touchEnabled_ = enabled;
}

void Widget::setEnabled(bool enabled) {
    if (std::exchange(enabled_, enabled) != enabled) redraw();
}

void Widget::setSwallowsTouches(bool swallows) {
    swallows_ = swallows;
}

void Widget::setTouchListener(TouchListener listener) {
    listener_.set(std::move(listener));
}

bool Widget::isTouchable() const {
    if (!touchEnabled_) return false;
    for (const Node* node = this; node; node = node->parent()) {
        const auto* widget = dynamic_cast<const Widget*>(node);
        if (widget && !widget->enabled_) return false;
    }
    return true;
}

void Widget::copySwitchesTo(Widget& copy) const {
    copy.touchEnabled_ = touchEnabled_;
    copy.enabled_ = enabled_;
    copy.swallows_ = swallows_;
}

Node* Widget::cloneSelf() const {
    return cloneAs<Widget>();
}

void Widget::onExit() {
    held_ = false;
    pressed_ = false;
}

bool Widget::takesTouchAt(Vec2 world) const {
    return (isTouchable() && boxContains(world)) || Node::takesTouchAt(world);
}

bool Widget::onTouch(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) held_ = isTouchable() && boxContains(touch.position);
    if (held_) followTouch(touch);
    return Node::onTouch(touch) || held_;
}

void Widget::followTouch(Touch touch) {
    const bool inside = isShowing() && boxContains(touch.position);
    // The phase changes in this call's own copy, so `Node::onTouch` still gets the real one.
    if (!isTouchable() || (touch.phase == TouchPhase::Ended && !inside)) touch.phase = TouchPhase::Cancelled;
    // Both flags are settled before `onPressChanged` and the listener run, so on `Ended` or
    // `Cancelled` they find the widget released.
    held_ = touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Moved;
    if (const bool pressed = held_ && inside; std::exchange(pressed_, pressed) != pressed) onPressChanged();
    listener_(*this, touch);
}

void onTap(Widget* widget, Callback callback) {
    if (!widget) return;
    widget->setTouchListener([callback = std::move(callback)](Widget& /*sender*/, const Touch& touch) {
        // Measured between the start and the release alone: a finger that wanders off and returns
        // still taps, unless the touch was cancelled.
        const bool isTap = (touch.position - touch.start).length() <= kTapReachUnits;
        if (touch.phase == TouchPhase::Ended && isTap && callback) callback();
    });
}

}  // namespace vaultlark
