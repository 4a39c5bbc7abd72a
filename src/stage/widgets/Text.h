// A widget that shows a text. Its size follows the text and the text area.
#pragma once

#include "stage/render/TextBlock.h"
#include "stage/widgets/Widget.h"

namespace vaultlark {

class Text : public Widget {
public:
    explicit Text(std::string text = {}, float fontSize = 32);
    const std::string& text() const;
    void setText(std::string text);
    float fontSize() const;
    void setFontSize(float size);
    void setBold(bool bold);
    Color textColor() const;
    void setTextColor(Color color);
    // Lines wrap at the width; a side that is 0 follows the text.
    void setTextArea(Size area);
    // `Start` is left and top.
    void setAlignment(Align horizontal, Align vertical);
};

}  // namespace vaultlark
