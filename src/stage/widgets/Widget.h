// The base of everything that can be touched. The top-most visible, enabled, touch-enabled widget under a
// finger takes the touch, also without a listener and at opacity 0.
#pragma once

#include "stage/scene/Node.h"

namespace vaultlark {

class Widget : public Node {
public:
    using TouchListener = std::function<void(Widget& sender, const Touch& touch)>;

    // Concerns this widget alone: its children stay live.
    bool isTouchEnabled() const;
    void setTouchEnabled(bool enabled);
    // A disabled widget takes no touches, and a button shows it.
    bool isEnabled() const;
    void setEnabled(bool enabled);
    // When off, what lies below gets the touch too.
    void setSwallowsTouches(bool swallows);
    // Replaces the old listener and does not enable touch. A release outside the widget is `Cancelled`.
    void setTouchListener(TouchListener listener);
};

// Sets the widget's listener to one that acts on a finished tap. Does nothing without a widget.
void onTap(Widget* widget, Callback callback);

}  // namespace vaultlark
