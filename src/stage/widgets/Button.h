// A touch-enabled picture with a title. Without a picture for being pressed or disabled it is darkened or
// dimmed.
#pragma once

#include "stage/widgets/ImageView.h"

namespace vaultlark {

class Button : public Widget {
public:
    explicit Button(Picture picture = {});
    const Picture& picture() const;
    // A button whose size is zero takes the picture's.
    void setPicture(Picture picture);
    void setPressedPicture(Picture picture);
    void setDisabledPicture(Picture picture);
    void setSlices(const Slices& slices);
    const std::string& title() const;
    void setTitle(std::string title);
    void setTitleSize(float fontSize);
    Color titleColor() const;
    void setTitleColor(Color color);
};

}  // namespace vaultlark
