#include "support/standin/Parts.h"

#include <algorithm>

#include "stage/render/Bitmap.h"

namespace vaultlark::standin {

Sketch panel(std::string_view name, std::vector<Sketch> children) {
    return sketch::layout(name, std::move(children)).at({0, 0}).size(kScreen);
}

Sketch block(std::string_view name, std::string_view color, Vec2 position, Size size) {
    return sketch::image(name).picture(kPlainPicture).withText("color", color).at(position).size(size);
}

Sketch key(std::string_view name, std::string_view title, Vec2 position, Size size) {
    Sketch button = sketch::button(name).picture(kPlainPicture).at(position).size(size);
    return button.withText("title", title).with("titleSize", "20").withText("titleColor", "#303040");
}

Sketch label(std::string_view name, std::string_view text, Vec2 position) {
    return sketch::text(name, text)
        .at(position)
        .with("area", "[540,0]")
        .withText("align", "center")
        .with("fontSize", "28");
}

Sketch instruction(std::string_view text) {
    return label("instruction", text, {kMiddle.x - 60, 1170});
}

std::string paintedPng(Size size, const std::vector<std::pair<Rect, Color>>& rectangles) {
    Bitmap bitmap(static_cast<int>(size.width), static_cast<int>(size.height));
    for (const auto& [area, color] : rectangles) {
        const Bitmap row(static_cast<int>(area.size.width), 1, color);
        for (int y = 0; y < static_cast<int>(area.size.height); ++y) {
            const int start =
                (static_cast<int>(area.origin.y) + y) * bitmap.width() + static_cast<int>(area.origin.x);
            std::copy_n(row.data(), row.width(), bitmap.data() + start);
        }
    }
    return bitmap.encodePng();
}

}  // namespace vaultlark::standin
