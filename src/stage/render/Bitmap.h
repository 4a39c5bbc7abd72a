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
    // The part of the region, in pixels from the top left corner, that lies in the bitmap, halved that often.
    Bitmap reduced(const Rect& region, int halvings) const;
    // Multiplies every pixel by the colour.
    void tint(Color color);
    // The contents of a PNG file; empty when that fails.
    std::string encodePng() const;
    // Replaces the file atomically; a failure is logged.
    bool savePng(const std::string& path) const;

private:
    // Half as wide and high, each pixel the mean of four.
    Bitmap halved() const;

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> pixels_;
};

// The colour with its red, green and blue multiplied by its alpha.
Color premultiplied(Color color);
// Channel by channel.
Color multiplied(Color color, Color by);

}  // namespace vaultlark
