// Pixels in memory, top row first. Each is an ARGB word whose colour is premultiplied by its alpha, so that
// smoothing never bleeds the colour of transparent pixels into an edge.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "stage/scene/Geometry.h"

namespace vaultlark {

class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Color fill = kTransparent);
    // From the contents of a PNG or JPEG file; none, with a log line that has the name, when it is damaged.
    static std::optional<Bitmap> decode(std::string_view contents, std::string_view name);

    int width() const { return width_; }
    int height() const { return height_; }
    int bytesPerRow() const { return width_ * static_cast<int>(sizeof(std::uint32_t)); }
    bool isEmpty() const { return pixels_.empty(); }
    std::uint32_t* data() { return pixels_.data(); }
    const std::uint32_t* data() const { return pixels_.data(); }

    // Not premultiplied. Transparent outside the bitmap.
    Color colorAt(int x, int y) const;
    bool isOpaque() const;
    // The contents of a PNG file; empty when that fails.
    std::string encodePng() const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> pixels_;
};

// The colour as a bitmap holds it.
std::uint32_t premultiplied(Color color);

}  // namespace vaultlark
