/*
 * Paints quads and triangles into a bitmap through Cairo, after the base class has worked out
 * transform, tint and clipping. Each call makes its own Cairo context over the target's pixels, so
 * no clip or operator carries over to the next. A picture is read in place where possible; a
 * colour tint or strong shrinking needs a changed copy first. The target is held by reference and
 * must outlive the canvas.
 */
#include "stage/render/BitmapCanvas.h"

#include <algorithm>
#include <cmath>

#include "stage/render/Cairo.h"

namespace vaultlark {
namespace {

cairo_operator_t operatorOf(Blend blend) {
    if (blend == Blend::Additive) return CAIRO_OPERATOR_ADD;
    return blend == Blend::Replace ? CAIRO_OPERATOR_SOURCE : CAIRO_OPERATOR_OVER;
}

// The clip box is in pixels, so it has to be applied while the context still has its identity
// matrix.
CairoContext beginShape(Bitmap& target, const Rect& clipBox, Blend blend) {
    CairoContext context = contextOn(target);
    cairo_rectangle(context.get(), clipBox.origin.x, clipBox.origin.y, clipBox.size.width,
                    clipBox.size.height);
    cairo_clip(context.get());
    cairo_set_operator(context.get(), operatorOf(blend));
    return context;
}

// A view of whole pixels of the bitmap, at least one.
CairoSurface regionOf(const Bitmap& bitmap, const Rect& region) {
    const auto nearest = [](float value, int least, int most) {
        return std::clamp(static_cast<int>(std::lround(value)), least, most);
    };
    // Needs a bitmap that isn't empty, or the upper limits would fall below the lower ones;
    // `paintQuad` returns early for that.
    const int left = nearest(region.origin.x, 0, bitmap.width() - 1);
    const int top = nearest(region.origin.y, 0, bitmap.height() - 1);
    return surfaceOf(bitmap, left, top, nearest(region.size.width, 1, bitmap.width() - left),
                     nearest(region.size.height, 1, bitmap.height() - top));
}

// Fills the unit square with the surface, whose edge pixels reach outwards so that smoothing can't thin them.
void setSource(cairo_t* cairo, cairo_surface_t* surface) {
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(surface);
    cairo_matrix_t fromUnitSquare;
    // A pattern's matrix leads from the drawing's coordinates to the picture's, hence a scale up:
    // in a 64 x 32 surface (0.5, 0.5) becomes (32, 16).
    cairo_matrix_init_scale(&fromUnitSquare, cairo_image_surface_get_width(surface),
                            cairo_image_surface_get_height(surface));
    cairo_pattern_set_matrix(pattern, &fromUnitSquare);
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    cairo_pattern_set_filter(pattern, CAIRO_FILTER_BILINEAR);
    // Cairo ties the pattern to the matrix in force at this call, so the context's matrix must be
    // set before. The context keeps its own reference, so ours can be released.
    cairo_set_source(cairo, pattern);
    cairo_pattern_destroy(pattern);
}

}  // namespace

BitmapCanvas::BitmapCanvas(Bitmap& target, const Affine& worldToPixels)
    : Canvas({static_cast<float>(target.width()), static_cast<float>(target.height())}, worldToPixels),
      target_(target) {}

void BitmapCanvas::paintQuad(const Quad& quad) {
    const Bitmap& pixels = quad.texture.pixels();
    if (pixels.isEmpty()) return;
    // Cairo can fade a picture, but not colour it.
    const Color hue{quad.tint.r, quad.tint.g, quad.tint.b, 255};
    const int halvings = quad.halvings();
    // Declared before the surface that views its pixels, and so destroyed after it.
    Bitmap copy = hue == kWhite && halvings == 0 ? Bitmap() : pixels.reduced(quad.region, halvings);
    if (hue != kWhite) copy.tint(hue);
    // An empty copy means that the texture's own pixels are read.
    const CairoSurface source = copy.isEmpty() ? regionOf(pixels, quad.region) : surfaceOf(copy);

    const CairoContext context = beginShape(target_, clipBox(), quad.blend);
    cairo_t* cairo = context.get();
    const Affine& at = quad.placement;
    const cairo_matrix_t matrix{at.a, at.b, at.c, at.d, at.tx, at.ty};
    cairo_set_matrix(cairo, &matrix);
    const bool isUpright = at.b == 0 && at.c == 0;
    // Must come before the clip below, whose edges it governs. Upright quads and slices get hard
    // edges so that neighbours meet without a seam; turned ones get smooth edges.
    cairo_set_antialias(cairo, isUpright || quad.isSlice ? CAIRO_ANTIALIAS_NONE : CAIRO_ANTIALIAS_DEFAULT);
    cairo_rectangle(cairo, 0, 0, 1, 1);
    cairo_clip(cairo);
    setSource(cairo, source.get());
    // Only the opacity is applied here. The hue had alpha 255 when it tinted the copy, so the fade
    // isn't applied twice.
    cairo_paint_with_alpha(cairo, quad.tint.a / 255.0);
}

void BitmapCanvas::paintTriangles(std::span<const Vec2> corners, Color color, Blend blend) {
    const CairoContext context = beginShape(target_, clipBox(), blend);
    cairo_t* cairo = context.get();
    // One path, with every triangle turning the same way, has neither seams nor holes where they overlap.
    for (std::size_t i = 0; i < corners.size(); i += 3) {
        // The number of corners must be a multiple of three, which the base class ensures.
        const Vec2 a = corners[i];
        Vec2 b = corners[i + 1];
        Vec2 c = corners[i + 2];
        // Compares the two halves of a cross product. For (0,0), (0,1), (1,0) it finds 0 < 1 and
        // swaps, so windings add up under Cairo's default fill rule and never cancel.
        if ((b.x - a.x) * (c.y - a.y) < (b.y - a.y) * (c.x - a.x)) std::swap(b, c);
        cairo_move_to(cairo, a.x, a.y);
        cairo_line_to(cairo, b.x, b.y);
        cairo_line_to(cairo, c.x, c.y);
        cairo_close_path(cairo);
    }
    cairo_set_source_rgba(cairo, color.r / 255.0, color.g / 255.0, color.b / 255.0, color.a / 255.0);
    cairo_fill(cairo);
}

}  // namespace vaultlark
