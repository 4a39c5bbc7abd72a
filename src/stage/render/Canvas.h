// What nodes draw on. It keeps a stack of transform, tint and clipping, and hands what is in sight to a
// backend: `GpuCanvas` for the window, `BitmapCanvas` for memory.
#pragma once

#include <span>
#include <vector>

#include "stage/render/Picture.h"

namespace vaultlark {

enum class Blend { Normal, Additive, Replace };

class Canvas {
public:
    virtual ~Canvas() = default;

    // Multiplies a transform and a tint (alpha is the opacity) into the current ones, until `pop`.
    void push(const Affine& transform, Color tint);
    // Narrows drawing to a rectangle in the current coordinates, until the `pop` of the current `push`.
    void clip(const Rect& rect);
    void pop();

    void drawPicture(const Picture& picture, const Rect& to, Color tint = kWhite,
                     Blend blend = Blend::Normal);
    void drawSliced(const Picture& picture, const Rect& to, const Slices& slices, Color tint = kWhite);
    void fillTriangles(std::span<const Vec2> corners, Color color, Blend blend = Blend::Normal);
    void fillRect(const Rect& rect, Color color);
    // Sets every pixel that is not clipped away to the colour, made opaque.
    void fillClip(Color color);

    // Pixels of the target for each unit of the world, so that text can be sharp.
    float pixelsPerUnit() const;
    // From the current coordinates to the target's pixels, which count from its top left corner.
    const Affine& toPixels() const { return states_.back().toPixels; }

protected:
    // A region of a texture on its way to the target.
    struct Quad {
        Texture& texture;
        Rect region;
        // Maps the unit square, whose origin is the region's top left corner, to pixels.
        Affine placement;
        Color tint;
        Blend blend;
        // One of several that meet edge to edge: a softened edge would show as a seam.
        bool isSlice;

        // How often the region is to be halved before it is drawn. Smoothing only looks at the four nearest
        // pixels, so at less than half the size it would skip some.
        int halvings() const;
    };

    Canvas(Size pixels, const Affine& worldToPixels);

    // In whole pixels.
    const Rect& clipBox() const { return states_.back().clipBox; }
    virtual void paintQuad(const Quad& quad) = 0;
    // The corners are in pixels.
    virtual void paintTriangles(std::span<const Vec2> corners, Color color, Blend blend) = 0;

private:
    struct State {
        Affine toPixels;
        Color tint;
        Rect clipBox;
    };

    void drawRegion(Texture& texture, const Rect& region, const Rect& to, Color tint, Blend blend,
                    bool isSlice);

    std::vector<State> states_;
};

}  // namespace vaultlark
