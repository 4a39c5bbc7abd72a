/*
 * Reads a font description from JSON and later cuts its picture into glyphs. Reading checks the
 * form without touching the picture; loading checks the regions against it.
 */
#include "stage/loading/FontFile.h"

#include "stage/loading/JsonField.h"
#include "stage/services/Log.h"

namespace vaultlark {

FontFile FontFile::read(const JsonField& top) {
    JsonObject object(top);
    FontFile font;
    font.picture = PictureName::read(object.require("picture"));
    font.lineHeight = object.require("lineHeight").number(0);
    for (const auto& [character, field] : object.require("glyphs").members()) {
        if (character.size() != 1) field.fail("a glyph is named by one ASCII character");
        // In order: x, y, width, height and advance, none of them negative.
        const auto numbers = field.items(5, 5);
        const auto at = [&](std::size_t index) { return numbers[index].number(0); };
        font.glyphs[character[0]] = {.region = {{at(0), at(1)}, {at(2), at(3)}}, .advance = at(4)};
    }
    object.rejectRest();
    return font;
}

GlyphFont FontFile::load() const {
    GlyphFont font;
    font.lineHeight = lineHeight;
    const Picture whole = picture.load();
    // Without its picture the font still has its line height, but no glyphs.
    if (!whole) return font;
    for (const auto& [character, glyph] : glyphs) {
        // Glyph regions count from the picture's corner, and the picture may itself start inside
        // its texture: 10 within a picture at 100 becomes 110.
        const Rect region{whole.region.origin + glyph.region.origin, glyph.region.size};
        if (whole.region.contains(region.origin + Vec2{region.size.width, region.size.height})) {
            font.glyphs[character] = {{whole.texture, region}, glyph.advance};
        } else {
            logFault("{}: the glyph '{}' lies outside the picture", picture.name, character);
        }
    }
    return font;
}

}  // namespace vaultlark
