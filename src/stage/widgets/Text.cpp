/*
 * Shapes a text through its block and keeps the widget's content size in step with the result.
 * Each style setter copies the current style, changes its part and reshapes the same text, so
 * resizing and redrawing happen in one place. Drawing then only shifts the finished block inside
 * the box by its alignment.
 */
#include "stage/widgets/Text.h"

namespace vaultlark {
namespace {

// The share of the spare room that lies before the text.
float leadingShare(Align align) {
    if (align == Align::Start) return 0;
    return align == Align::Center ? 0.5F : 1;
}

}  // namespace

Text::Text(std::string text, float fontSize) {
    setAnchor({0.5F, 0.5F});
    shape(std::move(text), {.fontSize = fontSize});
}

void Text::shape(std::string text, const TextStyle& style) {
    block_.set(std::move(text), style);
    const Size size = block_.size();
    setContentSize({size.width, areaHeight_ > 0 ? areaHeight_ : size.height});
    redraw();
}

void Text::setText(std::string text) {
    if (text != block_.text()) shape(std::move(text), TextStyle(block_.style()));
}

void Text::setFontSize(float size) {
    TextStyle style = block_.style();
    style.fontSize = size;
    shape(text(), style);
}

void Text::setBold(bool bold) {
    TextStyle style = block_.style();
    style.bold = bold;
    shape(text(), style);
}

void Text::setTextColor(Color color) {
    textColor_ = color;
    redraw();
}

void Text::setTextArea(Size area) {
    TextStyle style = block_.style();
    style.wrapWidth = area.width;
    areaHeight_ = area.height;
    shape(text(), style);
}

// Each step shrinks the font by 6% and is taken only if the result stays above half. From 32 that
// gives 30.08, 28.28 and so on, at most 11 steps, down to about 16.2. Without an area height the
// largest size stands.
void Text::fitFontSize(float largest) {
    constexpr float kStep = 0.94F;
    setFontSize(largest);
    while (areaHeight_ > 0 && block_.size().height > areaHeight_ && fontSize() * kStep > largest / 2) {
        setFontSize(fontSize() * kStep);
    }
}

void Text::setAlignment(Align horizontal, Align vertical) {
    TextStyle style = block_.style();
    style.align = horizontal;
    verticalAlign_ = vertical;
    shape(text(), style);
}

void Text::draw(Canvas& canvas) {
    const Size size = block_.size();
    // Heights count upwards, so the vertical share is turned round: with `Start`, 20 units of text
    // in a height of 50 begin at 30 and reach the top.
    const Vec2 lowerLeft{(contentSize().width - size.width) * leadingShare(block_.style().align),
                         (contentSize().height - size.height) * (1 - leadingShare(verticalAlign_))};
    block_.draw(canvas, lowerLeft, textColor_);
}

Node* Text::cloneSelf() const {
    auto* copy = cloneAs<Text>();
    copy->block_ = block_;
    copy->textColor_ = textColor_;
    copy->areaHeight_ = areaHeight_;
    copy->verticalAlign_ = verticalAlign_;
    return copy;
}

}  // namespace vaultlark
