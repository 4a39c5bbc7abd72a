// A widget that shows a picture, stretched to its size. It is anchored at its centre.
#pragma once

#include "stage/render/Picture.h"
#include "stage/widgets/Widget.h"

namespace vaultlark {

class ImageView : public Widget {
public:
    explicit ImageView(Picture picture = {});
    const Picture& picture() const { return picture_; }
    // A view whose size is zero takes the picture's.
    void setPicture(Picture picture);
    void setSlices(const Slices& slices);

protected:
    void draw(Canvas& canvas) override;
    Node* cloneSelf() const override;

private:
    Picture picture_;
    Slices slices_;
};

}  // namespace vaultlark
