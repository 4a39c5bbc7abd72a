// A shaped, wrapped paragraph. It is measured in design units and drawn at the sharpness of the screen.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "stage/render/Canvas.h"

namespace vaultlark {

enum class Align { Start, Center, End };

struct TextStyle {
    float fontSize = 32;
    bool bold = false;
    Align align = Align::Start;
    // 0 never wraps.
    float wrapWidth = 0;

    bool operator==(const TextStyle&) const = default;
};

// Copyable. Bytes that are not UTF-8 show as replacement characters.
class TextBlock {
public:
    const std::string& text() const;
    const TextStyle& style() const;
    void set(std::string text, const TextStyle& style);
    // As wide as the wrap width when there is one; the empty text has no height.
    Size size() const;
    // Each line as it is wrapped, with the space or line break that ends it.
    std::vector<std::string> lines() const;
    void draw(Canvas& canvas, Vec2 lowerLeft, Color color);

private:
    // The text in white, at one sharpness.
    struct Raster {
        Picture picture;
        float pixelsPerUnit = 0;
    };

    std::string text_;
    TextStyle style_;
    mutable std::optional<Size> size_;
    Raster raster_;
};

// Finds and opens the fonts, which the first text would otherwise wait for. Callable from any thread.
void prepareFonts();

}  // namespace vaultlark
