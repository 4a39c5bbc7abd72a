// A widget that shows a picture, stretched to its size.
#pragma once

#include "stage/render/Picture.h"
#include "stage/widgets/Widget.h"

namespace vaultlark {

class ImageView : public Widget {
public:
    explicit ImageView(Picture picture = {});
    const Picture& picture() const;
    // A view whose size is zero takes the picture's.
    void setPicture(Picture picture);
    void setSlices(const Slices& slices);
};

}  // namespace vaultlark
