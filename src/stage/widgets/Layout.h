// A widget that holds others, with an optional background and clipping.
#pragma once

#include "stage/render/Picture.h"
#include "stage/widgets/Widget.h"

namespace vaultlark {

class Layout : public Widget {
public:
    void setBackgroundColor(Color color);
    const Picture& backgroundPicture() const { return picture_; }
    // Stretched to the layout's size.
    void setBackgroundPicture(Picture picture);
    void setSlices(const Slices& slices);
    // What is clipped away takes no touches either.
    bool isClipping() const { return clipping_; }
    void setClipping(bool clipping);

protected:
    void draw(Canvas& canvas) override;
    Node* cloneSelf() const override;
    bool exposesChildrenAt(Vec2 world) const override;
    void copyLooksTo(Layout& copy) const;

private:
    Color background_ = kTransparent;
    Picture picture_;
    Slices slices_;
    bool clipping_ = false;
};

}  // namespace vaultlark
