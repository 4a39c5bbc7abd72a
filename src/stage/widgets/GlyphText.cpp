/*
 * Cuts a strip of characters into glyphs and draws a text with them on a single line. setText and
 * draw walk the text with the same lookup and the same advances, so the measured width matches
 * what is drawn; change them together.
 */
#include "stage/widgets/GlyphText.h"

#include <climits>

#include "stage/render/Canvas.h"

namespace vaultlark {

GlyphFont GlyphFont::fromStrip(const Picture& strip, Size cell, char first) {
    GlyphFont font;
    font.lineHeight = cell.height;
    // Keeps the divisions below from dividing by zero. The font then has no glyphs, only a line
    // height.
    if (cell.width < 1 || cell.height < 1) return font;
    // A partial cell at the edge is dropped: a strip 100 wide with cells of 32 has 3 columns.
    const int columns = static_cast<int>(strip.size().width / cell.width);
    const int rows = static_cast<int>(strip.size().height / cell.height);
    // Stops at CHAR_MAX so that the cast to char below can't wrap round and overwrite earlier
    // glyphs.
    for (int index = 0; index < columns * rows && first + index <= CHAR_MAX; ++index) {
        const int row = index / columns;
        // With 10 columns and cells of 16 by 24, index 12 is row 1, column 2, so its corner is
        // (32, 24).
        const Vec2 corner{static_cast<float>(index % columns) * cell.width,
                          static_cast<float>(row) * cell.height};
        font.glyphs[static_cast<char>(first + index)] = {
            {strip.texture, {strip.region.origin + corner, cell}}, cell.width};
    }
    return font;
}

GlyphText::GlyphText(GlyphFont font) : font_(std::move(font)) {
    setAnchor({0.5F, 0.5F});
}

void GlyphText::setText(std::string text) {
    text_ = std::move(text);
    float width = 0;
    for (const char character : text_) {
        if (const auto found = font_.glyphs.find(character); found != font_.glyphs.end())
            width += found->second.advance;
    }
    setContentSize({width, font_.lineHeight});
    redraw();
}

void GlyphText::draw(Canvas& canvas) {
    Vec2 pen;
    for (const char character : text_) {
        const auto found = font_.glyphs.find(character);
        if (found == font_.glyphs.end()) continue;
        const auto& [picture, advance] = found->second;
        // A glyph without a picture still moves the pen, which leaves a gap.
        if (picture) canvas.drawPicture(picture, {pen, picture.size()});
        pen.x += advance;
    }
}

Node* GlyphText::cloneSelf() const {
    auto* copy = cloneAs<GlyphText>(font_);
    copy->text_ = text_;
    return copy;
}

}  // namespace vaultlark
