/*
 * Paints an optional colour, then an optional picture over it, and can clip to its box. Changes
 * are stored and followed by a redraw.
 */
#include "stage/widgets/Layout.h"

#include "stage/render/Canvas.h"

namespace vaultlark {

void Layout::setBackgroundColor(Color color) {
    background_ = color;
    redraw();
}

void Layout::setBackgroundPicture(Picture picture) {
    picture_ = std::move(picture);
    redraw();
}

void Layout::setSlices(const Slices& slices) {
    slices_ = slices;
    redraw();
}

void Layout::setClipping(bool clipping) {
    clipping_ = clipping;
    redraw();
}

void Layout::draw(Canvas& canvas) {
    const Rect box{{}, contentSize()};
    if (background_.a > 0) canvas.fillRect(box, background_);
    if (picture_) canvas.drawSliced(picture_, box, slices_);
    if (clipping_) canvas.clip(box);
}

// Without clipping, children can be touched even where they stick out of the box.
bool Layout::exposesChildrenAt(Vec2 world) const {
    return !clipping_ || boxContains(world);
}

// Shared with the clones of derived views, so a new look field must be added here to reach them.
void Layout::copyLooksTo(Layout& copy) const {
    copy.background_ = background_;
    copy.picture_ = picture_;
    copy.slices_ = slices_;
    copy.clipping_ = clipping_;
}

Node* Layout::cloneSelf() const {
    auto* copy = cloneAs<Layout>();
    copyLooksTo(*copy);
    return copy;
}

}  // namespace vaultlark
