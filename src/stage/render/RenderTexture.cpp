/*
 * Gives a sprite a bitmap that other nodes are painted into through a BitmapCanvas.
 */
#include "stage/render/RenderTexture.h"

#include <cmath>

#include "stage/render/BitmapCanvas.h"
#include "stage/scene/Director.h"

namespace vaultlark {

RenderTexture::RenderTexture(Size size) {
    // A bitmap has whole pixels: 10.7 by 5.2 becomes 10 by 5.
    const Size pixels{std::floor(size.width), std::floor(size.height)};
    surface_ = new Texture(
        pixels, [pixels] { return Bitmap(static_cast<int>(pixels.width), static_cast<int>(pixels.height)); });
    setPicture(wholePicture(surface_));
}

void RenderTexture::paint(Node& node) {
    // Flips the upward y axis: at height 100, y = 0 lands on 100 and y = 100 on 0.
    BitmapCanvas canvas(surface_->edit(), {1, 0, 0, -1, 0, surface_->size().height});
    node.visit(canvas);
    director().requestRedraw();
}

bool RenderTexture::savePng(const std::string& path) const {
    return surface_->pixels().savePng(path);
}

}  // namespace vaultlark
