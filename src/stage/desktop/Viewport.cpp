/*
 * Computes one mapping from world to pixels when constructed, and uses it for window frames and
 * screenshots alike. The game's screen is fitted into the pixels first, then the design size into
 * that screen, both around the centre.
 */
#include "stage/desktop/Viewport.h"

#include <algorithm>
#include <cmath>

#include "stage/render/BitmapCanvas.h"
#include "stage/scene/Director.h"

namespace vaultlark {
namespace {

// Height over width of the tallest phones and of the widest tablets, between which lie the shapes that scenes
// are composed to fill.
constexpr float kTallestShape = 20.F / 9;
constexpr float kWidestShape = 4.F / 3;

Size scaled(Size size, float factor) {
    return {size.width * factor, size.height * factor};
}

float scaleToFit(Size size, Size box) {
    return std::min(box.width / size.width, box.height / size.height);
}

float scaleToCover(Size size, Size box) {
    return std::max(box.width / size.width, box.height / size.height);
}

}  // namespace

Viewport::Viewport(Size pixels) : pixels_(pixels) {
    const Size design = director().designSize();
    const Size screen = fitted(director().visibleSize(), pixels);
    const bool showsAll = director().resolutionPolicy() == ResolutionPolicy::ShowAll;
    const float scale = showsAll ? scaleToFit(design, screen) : scaleToCover(design, screen);
    const Vec2 margin = pixels.center() - design.center() * scale;
    // World y points up and pixel y down, hence the negative scale and the offset taken from the
    // bottom edge.
    worldToPixels_ = {scale, 0, 0, -scale, margin.x, pixels.height - margin.y};
    // When the design covers the screen, its overhang is cut off: dividing by the scale turns the
    // screen back into world units.
    const Size shown = showsAll ? design : scaled(screen, 1 / scale);
    shownWorld_ = {design.center() - shown.center(), shown};
}

void Viewport::drawStage(Canvas& canvas) const {
    canvas.push({}, kWhite);
    canvas.clip(shownWorld_);
    canvas.fillClip(director().clearColor());
    director().draw(canvas);
    canvas.pop();
}

Bitmap Viewport::screenshot() const {
    // Starts out black, which is what the bars stay, as `drawStage` clips to the shown world.
    Bitmap bitmap(static_cast<int>(pixels_.width), static_cast<int>(pixels_.height), kBlack);
    BitmapCanvas canvas(bitmap, worldToPixels_);
    drawStage(canvas);
    return bitmap;
}

Size fitted(Size size, Size box) {
    return scaled(size, scaleToFit(size, box));
}

Size visibleSizeFor(Size window) {
    const float shape = std::clamp(window.height / window.width, kWidestShape, kTallestShape);
    const Size size = window.width * shape > window.height ? Size{window.height / shape, window.height}
                                                           : Size{window.width, window.width * shape};
    // A 400 by 1000 window is too tall and becomes 400 by 888.9; covering the composed width takes
    // a factor of 1.875, which gives 750 by 1667. The lower bound of 1 keeps larger windows from
    // being scaled down.
    const Size covering = scaled(size, std::max(scaleToCover(size, kComposedSize), 1.F));
    return {std::round(covering.width), std::round(covering.height)};
}

}  // namespace vaultlark
