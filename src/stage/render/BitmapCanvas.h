// A canvas that draws into memory, with Cairo: for render textures, screenshots and machines without
// accelerated graphics.
#pragma once

#include "stage/render/Canvas.h"

namespace vaultlark {

class BitmapCanvas : public Canvas {
public:
    BitmapCanvas(Bitmap& target, const Affine& worldToPixels);

private:
    void paintQuad(const Quad& quad) override;
    void paintTriangles(std::span<const Vec2> corners, Color color, Blend blend) override;

    Bitmap& target_;
};

}  // namespace vaultlark
