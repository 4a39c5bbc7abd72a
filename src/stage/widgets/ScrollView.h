// A clipping layout whose content is dragged or wheeled. A drag takes the touch over from the widgets inside.
#pragma once

#include "stage/widgets/Layout.h"

namespace vaultlark {

enum class Direction { Vertical, Horizontal };

class ScrollView : public Layout {
public:
    explicit ScrollView(Direction direction = Direction::Vertical);
    // The node that moves; what is to scroll is added to it.
    Node& inner() const;
    void setInnerSize(Size size);
    // The inner node's lower left corner. It is set as given, without clamping.
    Vec2 innerPosition() const;
    void setInnerPosition(Vec2 position);
};

}  // namespace vaultlark
