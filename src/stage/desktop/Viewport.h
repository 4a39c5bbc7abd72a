// Where the director's world lies in the pixels of a window or a screenshot.
#pragma once

#include "stage/render/Bitmap.h"

namespace vaultlark {

class Canvas;

class Viewport {
public:
    // The screen that the game was told of keeps its shape, between bars if need be, and the design size is
    // fitted into that screen by the director's policy.
    explicit Viewport(Size pixels);

    const Affine& worldToPixels() const { return worldToPixels_; }
    // Draws the stage on a canvas that has this viewport's mapping, and leaves the bars alone.
    void drawStage(Canvas& canvas) const;
    Bitmap screenshot() const;

private:
    Size pixels_;
    Affine worldToPixels_;
    Rect shownWorld_;
};

// What scenes are composed for.
inline constexpr Size kComposedSize{750, 1334};

// The largest size of the same shape that fits into the box.
Size fitted(Size size, Size box);
// The screen that a window of that size tells the game of: of the window's shape, unless that is squarer or
// taller than any phone or tablet, in which case the nearest such shape is shown between bars; scaled up
// evenly if it doesn't cover the composed size. A screen of another shape would cut the scenes.
Size visibleSizeFor(Size window);

}  // namespace vaultlark
