/*
 * Turns drawing calls in a node's own coordinates into quads and triangles in target pixels, and
 * drops what can't be seen. Each state on the stack already holds the combined transform, tint and
 * clip box, so drawing looks only at the top one. Pictures, whole or sliced, pass through
 * `drawRegion`, which applies the tint and culls before the backend's `paintQuad`. Filled shapes
 * end in `paintTriangles`. Pushes and pops must balance, because the bottom state is needed
 * throughout.
 */
#include "stage/render/Canvas.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vaultlark {
namespace {

constexpr Rect kUnitSquare{{0, 0}, {1, 1}};
// Beyond this the backends' fixed-point numbers overflow.
constexpr float kFarthestPixel = 1e6F;

// A NaN coordinate fails the comparisons too, so it never gets to a backend by this check.
bool isInReach(Vec2 pixel) {
    return std::abs(pixel.x) < kFarthestPixel && std::abs(pixel.y) < kFarthestPixel;
}

Vec2 farCorner(const Rect& rect) {
    return rect.origin + Vec2{rect.size.width, rect.size.height};
}

// Rectangles that lie apart give a size of 0 rather than a negative one, which `hasArea` then
// rejects.
Rect overlap(const Rect& a, const Rect& b) {
    const Vec2 from{std::max(a.origin.x, b.origin.x), std::max(a.origin.y, b.origin.y)};
    const Vec2 to{std::min(farCorner(a).x, farCorner(b).x), std::min(farCorner(a).y, farCorner(b).y)};
    return {from, {std::max(to.x - from.x, 0.F), std::max(to.y - from.y, 0.F)}};
}

bool hasArea(const Rect& rect) {
    return rect.size.width > 0 && rect.size.height > 0;
}

// Rounds the edges, not the size, so rectangles that share an edge at 10.4 both put it at 10.
Rect inWholePixels(const Rect& rect) {
    const Vec2 from{std::round(rect.origin.x), std::round(rect.origin.y)};
    return {from, {std::round(farCorner(rect).x) - from.x, std::round(farCorner(rect).y) - from.y}};
}

std::array<Vec2, 6> trianglesOf(const Rect& rect) {
    const Vec2 a = rect.origin;
    const Vec2 c = farCorner(rect);
    return {a, Vec2{c.x, a.y}, c, a, c, Vec2{a.x, c.y}};
}

// Where a length is cut into its two borders and its middle. Borders that don't fit shrink together.
std::array<float, 4> cuts(float start, float length, float firstBorder, float lastBorder) {
    const float borders = firstBorder + lastBorder;
    // With a length of 30 and borders of 20 and 40 the fit is 0.5, and the cuts fall at 0, 10, 10
    // and 30: the middle vanishes, but the borders never cross.
    const float fit = borders > length && borders > 0 ? length / borders : 1;
    return {start, start + firstBorder * fit, start + length - lastBorder * fit, start + length};
}

// The same in the picture, where a pixel must remain for the middle to be stretched from.
std::array<float, 4> sourceCuts(float start, float length, float firstBorder, float lastBorder) {
    std::array<float, 4> at = cuts(start, length, firstBorder, lastBorder);
    if (at[2] - at[1] >= 1) return at;
    // Borders of 5 and 5 in a length of 10 leave no middle. The cuts 0, 5, 5, 10 become 0, 4, 5,
    // 10, so one pixel is left to stretch. The limit keeps that pixel from starting before the
    // region.
    at[1] = std::max(std::ceil(at[1]) - 1, start);
    at[2] = at[1] + 1;
    return at;
}

}  // namespace

int Canvas::Quad::halvings() const {
    constexpr int kMostHalvings = 3;
    // Compares the lengths of the quad's sides in pixels with the region's size. The larger ratio
    // counts, so the side that shrinks less isn't blurred. A region 400 wide and high drawn at 60
    // has 0.15, then 0.3, then 0.6: two halvings. The region must have an area, which `drawRegion`
    // checks.
    float magnification = std::max(Vec2{placement.a, placement.b}.length() / region.size.width,
                                   Vec2{placement.c, placement.d}.length() / region.size.height);
    int count = 0;
    for (; magnification < 0.5F && count < kMostHalvings; ++count) magnification *= 2;
    return count;
}

// The bottom state clips to the whole target.
Canvas::Canvas(Size pixels, const Affine& worldToPixels) : states_{{worldToPixels, kWhite, {{}, pixels}}} {}

void Canvas::push(const Affine& transform, Color tint) {
    const State& outer = states_.back();
    // The inner transform applies first, then the outer. The new state is complete before the
    // vector grows, so `outer` may dangle only afterwards.
    states_.push_back({outer.toPixels * transform, multiplied(outer.tint, tint), outer.clipBox});
}

void Canvas::clip(const Rect& rect) {
    // Only the top state narrows, so `pop` brings the old box back. Under a rotation the box
    // encloses the turned rectangle, and clipping is looser than the rectangle itself.
    states_.back().clipBox = inWholePixels(overlap(clipBox(), toPixels().bounds(rect)));
}

void Canvas::pop() {
    states_.pop_back();
}

float Canvas::pixelsPerUnit() const {
    // Read from the bottom state, so the scale of pushed transforms doesn't count.
    return std::abs(states_.front().toPixels.a);
}

void Canvas::drawPicture(const Picture& picture, const Rect& to, Color tint, Blend blend) {
    if (picture) drawRegion(*picture.texture, picture.region, to, tint, blend, false);
}

void Canvas::drawSliced(const Picture& picture, const Rect& to, const Slices& slices, Color tint) {
    if (!picture) return;
    if (slices.left + slices.top + slices.right + slices.bottom <= 0) return drawPicture(picture, to, tint);
    const Rect& region = picture.region;
    const auto fromX = sourceCuts(region.origin.x, region.size.width, slices.left, slices.right);
    const auto fromY = sourceCuts(region.origin.y, region.size.height, slices.top, slices.bottom);
    const auto toX = cuts(to.origin.x, to.size.width, slices.left, slices.right);
    // The target's y points up while the picture's rows run down, so the bottom border comes first
    // here, and `2 - row` below pairs the picture's top row with the highest cells.
    const auto toY = cuts(to.origin.y, to.size.height, slices.bottom, slices.top);
    const auto cell = [](const auto& xs, const auto& ys, std::size_t column, std::size_t row) {
        return Rect{{xs[column], ys[row]}, {xs[column + 1] - xs[column], ys[row + 1] - ys[row]}};
    };
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            drawRegion(*picture.texture, cell(fromX, fromY, column, row), cell(toX, toY, column, 2 - row),
                       tint, Blend::Normal, true);
        }
    }
}

void Canvas::drawRegion(Texture& texture, const Rect& region, const Rect& to, Color tint, Blend blend,
                        bool isSlice) {
    tint = multiplied(states_.back().tint, tint);
    // With `Replace` even a transparent tint changes pixels, so it can't be skipped.
    if ((tint.a == 0 && blend != Blend::Replace) || !hasArea(region) || !hasArea(to)) return;
    // The negative height flips the picture upright. For a target at (10, 20) of size 30 x 40, the
    // unit square's (0, 0) lands on (10, 60) and its (1, 1) on (40, 20).
    const Affine placement =
        toPixels() * Affine{to.size.width, 0, 0, -to.size.height, to.origin.x, farCorner(to).y};
    const Rect box = placement.bounds(kUnitSquare);
    if (!isInReach(box.origin) || !isInReach(farCorner(box)) || !hasArea(overlap(box, clipBox()))) return;
    paintQuad({texture, region, placement, tint, blend, isSlice});
}

void Canvas::fillTriangles(std::span<const Vec2> corners, Color color, Blend blend) {
    color = multiplied(states_.back().tint, color);
    if ((color.a == 0 && blend != Blend::Replace) || !hasArea(clipBox())) return;
    // Leftover corners are dropped: 7 become 6.
    std::vector<Vec2> inPixels(corners.size() / 3 * 3);
    std::ranges::transform(corners.first(inPixels.size()), inPixels.begin(),
                           [this](Vec2 corner) { return toPixels().apply(corner); });
    // One corner out of reach drops the whole batch, not just its triangle.
    if (!inPixels.empty() && std::ranges::all_of(inPixels, isInReach)) paintTriangles(inPixels, color, blend);
}

void Canvas::fillRect(const Rect& rect, Color color) {
    // The colour goes on without the current tint, since `fillTriangles` multiplies that in
    // itself.
    if (toPixels().b != 0 || toPixels().c != 0) return fillTriangles(trianglesOf(rect), color);
    // In whole pixels, as upright pictures are, so that neighbours meet without a seam.
    const Rect box = inWholePixels(overlap(toPixels().bounds(rect), clipBox()));
    color = multiplied(states_.back().tint, color);
    if (color.a > 0 && hasArea(box)) paintTriangles(trianglesOf(box), color, Blend::Normal);
}

void Canvas::fillClip(Color color) {
    // Works on the clip box in pixels, so neither the current transform nor the tint has an
    // effect.
    paintTriangles(trianglesOf(clipBox()), {color.r, color.g, color.b, 255}, Blend::Replace);
}

}  // namespace vaultlark
