// Texts drawn from pictures of their characters: from a font file, or from a strip of equal cells.
#pragma once

#include <map>

#include "stage/render/Picture.h"
#include "stage/widgets/Widget.h"

namespace vaultlark {

struct GlyphFont {
    struct Glyph {
        Picture picture;
        float advance = 0;
    };
    std::map<char, Glyph> glyphs;
    float lineHeight = 0;

    // The cells are read row by row, from the top left.
    static GlyphFont fromStrip(const Picture& strip, Size cell, char first);
};

// Characters that the font lacks are skipped. Its size follows the text. It is anchored at its centre.
class GlyphText : public Widget {
public:
    explicit GlyphText(GlyphFont font);
    const std::string& text() const { return text_; }
    void setText(std::string text);

protected:
    void draw(Canvas& canvas) override;
    Node* cloneSelf() const override;

private:
    GlyphFont font_;
    std::string text_;
};

}  // namespace vaultlark
