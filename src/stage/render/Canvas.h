// What nodes draw on. It keeps a stack of transform, tint and clipping, and batches what it is given.
#pragma once

#include <span>

#include "stage/render/Picture.h"

namespace vaultlark {

enum class Blend { Normal, Additive, Replace };

class Canvas {
public:
    virtual ~Canvas() = default;

    // Multiplies a transform and a tint (alpha is the opacity) into the current ones, until `pop`.
    virtual void push(const Affine& transform, Color tint) = 0;
    // Narrows drawing to a rectangle in the current coordinates, until the `pop` of the current `push`.
    virtual void clip(const Rect& rect) = 0;
    virtual void pop() = 0;

    virtual void drawPicture(const Picture& picture, const Rect& to, Color tint = kWhite,
                             Blend blend = Blend::Normal) = 0;
    virtual void fillTriangles(std::span<const Vec2> corners, Color color, Blend blend = Blend::Normal) = 0;
    // Pixels of the target for each unit of the world, so that text can be sharp.
    virtual float pixelsPerUnit() const = 0;

    void drawSliced(const Picture& picture, const Rect& to, const Slices& slices, Color tint = kWhite);
    void fillRect(const Rect& rect, Color color);
};

}  // namespace vaultlark
