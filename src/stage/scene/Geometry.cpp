/*
 * Does the transform arithmetic that isn't inline in the header: bounding boxes, inverses and
 * products.
 */
#include "stage/scene/Geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vaultlark {

float Vec2::length() const {
    return std::hypot(x, y);
}

Rect Affine::bounds(const Rect& rect) const {
    const auto [width, height] = rect.size;
    Vec2 low = apply(rect.origin);
    Vec2 high = low;
    // All four corners count, since a turn can make any of them the lowest: a quarter turn to the
    // left maps a 4 by 2 box at the origin to a 2 by 4 box at (-2, 0).
    for (const Vec2 offset : {Vec2{width, 0}, Vec2{0, height}, Vec2{width, height}}) {
        const Vec2 corner = apply(rect.origin + offset);
        low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
        high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
    }
    return {low, {high.x - low.x, high.y - low.y}};
}

Affine Affine::inverse() const {
    const float determinant = a * d - b * c;
    // Comparisons with NaN are false, so Rect::contains rejects each point mapped this way.
    const float k = determinant == 0 ? std::numeric_limits<float>::quiet_NaN() : 1 / determinant;
    // Doubling with tx = 10 inverts to halving with tx = -5, which takes 10 back to 0.
    return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
}

Affine operator*(const Affine& outer, const Affine& inner) {
    const Vec2 origin = outer.apply({inner.tx, inner.ty});
    return {.a = outer.a * inner.a + outer.c * inner.b,
            .b = outer.b * inner.a + outer.d * inner.b,
            .c = outer.a * inner.c + outer.c * inner.d,
            .d = outer.b * inner.c + outer.d * inner.d,
            .tx = origin.x,
            .ty = origin.y};
}

}  // namespace vaultlark
