// A font file: where in one picture each character lies.
#pragma once

#include <map>

#include "stage/loading/PictureName.h"
#include "stage/widgets/GlyphText.h"

namespace vaultlark {

struct FontFile {
    struct Glyph {
        Rect region;
        float advance = 0;
    };

    PictureName picture;
    float lineHeight = 0;
    std::map<char, Glyph> glyphs;

    static FontFile read(const JsonField& top);
    // Glyphs that lie outside the picture are logged and left out.
    GlyphFont load() const;
};

}  // namespace vaultlark
