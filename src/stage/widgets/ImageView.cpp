/*
 * Stretches a picture, cut by its slices, over the widget's whole content size.
 */
#include "stage/widgets/ImageView.h"

#include "stage/render/Canvas.h"

namespace vaultlark {

ImageView::ImageView(Picture picture) {
    setAnchor({0.5F, 0.5F});
    setPicture(std::move(picture));
}

void ImageView::setPicture(Picture picture) {
    picture_ = std::move(picture);
    // Once the view has a size, a new picture is fitted to it, so swapping pictures doesn't
    // disturb the layout around it.
    if (contentSize() == Size{}) setContentSize(picture_.size());
    redraw();
}

void ImageView::setSlices(const Slices& slices) {
    slices_ = slices;
    redraw();
}

void ImageView::draw(Canvas& canvas) {
    if (picture_) canvas.drawSliced(picture_, {{}, contentSize()}, slices_);
}

Node* ImageView::cloneSelf() const {
    auto* copy = cloneAs<ImageView>(picture_);
    copy->slices_ = slices_;
    return copy;
}

}  // namespace vaultlark
