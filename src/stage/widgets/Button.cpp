/*
 * Draws a picture with a title over it and changes the look when the button is pressed or
 * disabled. The setters only store a value and ask for a redraw; draw chooses the picture and tint
 * afresh from the current state.
 */
#include "stage/widgets/Button.h"

namespace vaultlark {
namespace {

constexpr Color kPressedTint{205, 205, 205, 255};
constexpr Color kDisabledTint{170, 170, 170, 170};

}  // namespace

Button::Button(Picture picture) {
    setAnchor({0.5F, 0.5F});
    setTouchEnabled(true);
    setPicture(std::move(picture));
    title_.set({}, {.align = Align::Center});
}

void Button::setPicture(Picture picture) {
    picture_ = std::move(picture);
    // Only the first picture sets the size. Later ones are stretched to it.
    if (contentSize() == Size{}) setContentSize(picture_.size());
    redraw();
}

void Button::setPressedPicture(Picture picture) {
    pressedPicture_ = std::move(picture);
    redraw();
}

void Button::setDisabledPicture(Picture picture) {
    disabledPicture_ = std::move(picture);
    redraw();
}

void Button::setSlices(const Slices& slices) {
    slices_ = slices;
    redraw();
}

void Button::setTitle(std::string title) {
    // The style is copied first, so that set isn't given a reference into the block it is
    // changing.
    title_.set(std::move(title), TextStyle(title_.style()));
    redraw();
}

void Button::setTitleSize(float fontSize) {
    // Replaces the whole style, so the alignment has to be given again, or the title would lose
    // its centring.
    title_.set(title(), {.fontSize = fontSize, .align = Align::Center});
    redraw();
}

void Button::setTitleColor(Color color) {
    titleColor_ = color;
    redraw();
}

void Button::draw(Canvas& canvas) {
    const Picture* picture = &picture_;
    Color tint = kWhite;
    if (!isEnabled() || isPressed()) {
        // Disabled wins over pressed when both hold.
        const Picture& own = isEnabled() ? pressedPicture_ : disabledPicture_;
        if (own) {
            picture = &own;
        } else {
            // Only a state without a picture of its own is tinted; 205 of 255 leaves about 80% of
            // the brightness.
            tint = isEnabled() ? kPressedTint : kDisabledTint;
        }
    }
    canvas.push({}, tint);
    if (*picture) canvas.drawSliced(*picture, {{}, contentSize()}, slices_);
    // The corner is half the title's size back from the middle: a 60 by 20 title on a 200 by 80
    // button starts at (70, 30).
    if (!title().empty()) title_.draw(canvas, contentSize().center() - title_.size().center(), titleColor_);
    canvas.pop();
}

Node* Button::cloneSelf() const {
    auto* copy = cloneAs<Button>(picture_);
    copy->pressedPicture_ = pressedPicture_;
    copy->disabledPicture_ = disabledPicture_;
    copy->slices_ = slices_;
    copy->title_ = title_;
    copy->titleColor_ = titleColor_;
    return copy;
}

}  // namespace vaultlark
