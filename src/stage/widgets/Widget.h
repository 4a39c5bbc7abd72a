// The base of everything that can be touched. The top-most visible, enabled, touch-enabled widget under a
// finger takes the touch, also without a listener and at opacity 0.
#pragma once

#include "stage/scene/Node.h"

namespace vaultlark {

class Widget : public Node {
public:
    using TouchListener = std::function<void(Widget& sender, const Touch& touch)>;

    // Concerns this widget alone: its children stay live.
    bool isTouchEnabled() const { return touchEnabled_; }
    void setTouchEnabled(bool enabled);
    // A disabled widget takes no touches, nor do the widgets inside it, and a button shows it.
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // When off, what lies below gets the touch too.
    void setSwallowsTouches(bool swallows);
    // Replaces the old listener and does not enable touch. A release outside the widget is `Cancelled`; so is
    // a touch that a scroll takes over, or whose widget has been hidden, disabled or switched off meanwhile.
    // A widget that is removed hears no more of its touch. The widget owns the listener, which must not own
    // it.
    void setTouchListener(TouchListener listener);
    bool hasTouchListener() const { return static_cast<bool>(listener_); }

protected:
    // Enabled, also by its ancestors, and touch-enabled.
    bool isTouchable() const;
    // A touch began on the widget and has not ended.
    bool isHeld() const { return held_; }
    // Held, with the finger inside.
    bool isPressed() const { return pressed_; }
    virtual void onPressChanged() {}

    // For `cloneSelf`: a new T with this widget's switches.
    template <class T, class... Args>
    T* cloneAs(Args&&... args) const {
        T* copy = create<T>(std::forward<Args>(args)...);
        copySwitchesTo(*copy);
        return copy;
    }

    Node* cloneSelf() const override;
    void onExit() override;
    bool takesTouchAt(Vec2 world) const override;
    bool swallowsTouches() const override { return swallows_; }
    bool onTouch(const Touch& touch) override;

private:
    void copySwitchesTo(Widget& copy) const;
    void followTouch(Touch touch);

    Slot<Widget&, const Touch&> listener_;
    bool touchEnabled_ = false;
    bool enabled_ = true;
    bool swallows_ = true;
    bool held_ = false;
    bool pressed_ = false;
};

// Sets the widget's listener to one that acts on a finished tap, and not on a drag that ends on the widget.
// Does nothing without a widget.
void onTap(Widget* widget, Callback callback);

}  // namespace vaultlark
