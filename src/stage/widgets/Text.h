// A widget that shows a text. Its size follows the text and the text area. It is anchored at its centre.
#pragma once

#include "stage/render/TextBlock.h"
#include "stage/widgets/Widget.h"

namespace vaultlark {

class Text : public Widget {
public:
    explicit Text(std::string text = {}, float fontSize = 32);
    const std::string& text() const { return block_.text(); }
    void setText(std::string text);
    std::vector<std::string> lines() const { return block_.lines(); }
    float fontSize() const { return block_.style().fontSize; }
    void setFontSize(float size);
    void setBold(bool bold);
    Color textColor() const { return textColor_; }
    void setTextColor(Color color);
    // Lines wrap at the width; a side that is 0 follows the text.
    void setTextArea(Size area);
    // Takes that font size, or a smaller one, down to half, if the text would overflow its area's height.
    void fitFontSize(float largest);
    // `Start` is left and top.
    void setAlignment(Align horizontal, Align vertical);

protected:
    void draw(Canvas& canvas) override;
    Node* cloneSelf() const override;

private:
    void shape(std::string text, const TextStyle& style);

    TextBlock block_;
    Color textColor_;
    float areaHeight_ = 0;
    Align verticalAlign_ = Align::Start;
};

}  // namespace vaultlark
