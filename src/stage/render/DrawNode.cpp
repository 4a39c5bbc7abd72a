/*
 * Collects shapes as triangles and replays them on each draw. Lines and dots are broken down into
 * `drawTriangle` calls, which group corners into runs. Adding or clearing shapes asks the director
 * for a redraw.
 */
#include "stage/render/DrawNode.h"

#include <cmath>
#include <numbers>

#include "stage/scene/Director.h"

namespace vaultlark {
namespace {

constexpr int kDotSides = 48;

}  // namespace

DrawNode::DrawNode(float lineWidth) : lineWidth_(lineWidth) {}

void DrawNode::setBlend(Blend blend) {
    blend_ = blend;
}

void DrawNode::drawLine(Vec2 from, Vec2 to, Color color) {
    const float length = (to - from).length();
    // A line without length has no direction, and the division below would be by zero.
    if (length == 0) return;
    // Reaching past both ends closes the gap where two lines meet at an angle.
    const Vec2 along = (to - from) * (lineWidth_ / 2 / length);
    // With a width of 2, a line from (0, 0) to (10, 0) covers (-1, -1) to (11, 1).
    const Vec2 across{-along.y, along.x};
    drawTriangle(from - along - across, from - along + across, to + along + across, color);
    drawTriangle(from - along - across, to + along + across, to + along - across, color);
}

void DrawNode::drawDot(Vec2 center, float radius, Color color) {
    const auto rim = [&](int corner) {
        // The remainder makes the last corner exactly the first, so the rim closes.
        const float angle =
            2 * std::numbers::pi_v<float> * static_cast<float>(corner % kDotSides) / kDotSides;
        return center + Vec2{std::cos(angle), std::sin(angle)} * radius;
    };
    for (int side = 0; side < kDotSides; ++side) drawTriangle(center, rim(side), rim(side + 1), color);
}

void DrawNode::drawTriangle(Vec2 a, Vec2 b, Vec2 c, Color color) {
    // Only the last run may grow; joining an earlier one would change what lies on top.
    if (runs_.empty() || runs_.back().color != color || runs_.back().blend != blend_) {
        runs_.push_back({color, blend_, {}});
    }
    std::vector<Vec2>& corners = runs_.back().corners;
    corners.insert(corners.end(), {a, b, c});
    director().requestRedraw();
}

void DrawNode::clear() {
    runs_.clear();
    director().requestRedraw();
}

void DrawNode::draw(Canvas& canvas) {
    for (const Run& run : runs_) canvas.fillTriangles(run.corners, run.color, run.blend);
}

Node* DrawNode::cloneSelf() const {
    auto* copy = create<DrawNode>(lineWidth_);
    copy->blend_ = blend_;
    copy->runs_ = runs_;
    return copy;
}

}  // namespace vaultlark
