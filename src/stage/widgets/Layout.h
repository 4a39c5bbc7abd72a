// A widget that holds others, with an optional background and clipping.
#pragma once

#include "stage/render/Picture.h"
#include "stage/widgets/Widget.h"

namespace vaultlark {

class Layout : public Widget {
public:
    void setBackgroundColor(Color color);
    const Picture& backgroundPicture() const;
    // Stretched to the layout's size.
    void setBackgroundPicture(Picture picture);
    void setSlices(const Slices& slices);
    // What is clipped away takes no touches either.
    bool isClipping() const;
    void setClipping(bool clipping);
};

}  // namespace vaultlark
