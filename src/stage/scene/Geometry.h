// Points, sizes, rectangles, colours and transforms. The y axis points up.
#pragma once

#include <cstdint>

namespace vaultlark {

struct Vec2 {
    float x = 0;
    float y = 0;

    float length() const;
    bool operator==(const Vec2&) const = default;
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Vec2 center() const { return {width / 2, height / 2}; }
    bool operator==(const Size&) const = default;
};

struct Rect {
    Vec2 origin;
    Size size;

    constexpr Vec2 center() const { return origin + size.center(); }
    constexpr bool contains(Vec2 point) const {
        const Vec2 inside = point - origin;
        return inside.x >= 0 && inside.y >= 0 && inside.x <= size.width && inside.y <= size.height;
    }
    bool operator==(const Rect&) const = default;
};

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{255, 255, 255, 255};
inline constexpr Color kBlack{0, 0, 0, 255};
inline constexpr Color kTransparent{0, 0, 0, 0};

// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The upright box around the mapped rectangle.
    Rect bounds(const Rect& rect) const;
    // A transform that flattens everything has no inverse; the result then maps every point to NaN.
    Affine inverse() const;
    // First `inner`, then `outer`.
    friend Affine operator*(const Affine& outer, const Affine& inner);
};

}  // namespace vaultlark
