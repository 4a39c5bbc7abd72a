// A touch-enabled picture with a title. Without a picture for being pressed or disabled it is darkened or
// dimmed. It is anchored at its centre.
#pragma once

#include "stage/render/TextBlock.h"
#include "stage/widgets/ImageView.h"

namespace vaultlark {

class Button : public Widget {
public:
    explicit Button(Picture picture = {});
    const Picture& picture() const { return picture_; }
    // A button whose size is zero takes the picture's.
    void setPicture(Picture picture);
    void setPressedPicture(Picture picture);
    void setDisabledPicture(Picture picture);
    void setSlices(const Slices& slices);
    const std::string& title() const { return title_.text(); }
    void setTitle(std::string title);
    void setTitleSize(float fontSize);
    Color titleColor() const { return titleColor_; }
    void setTitleColor(Color color);

protected:
    void draw(Canvas& canvas) override;
    Node* cloneSelf() const override;
    void onPressChanged() override { redraw(); }

private:
    Picture picture_;
    Picture pressedPicture_;
    Picture disabledPicture_;
    Slices slices_;
    TextBlock title_;
    Color titleColor_;
};

}  // namespace vaultlark
