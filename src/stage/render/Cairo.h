// Owning handles for Cairo's objects. Only for the stage's own source files.
#pragma once

#include <cairo.h>

#include <memory>

#include "stage/render/Bitmap.h"

namespace vaultlark {

using CairoSurface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using CairoContext = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

// A view of a block of the bitmap's own pixels, for reading.
inline CairoSurface surfaceOf(const Bitmap& bitmap, int left, int top, int width, int height) {
    auto* first = const_cast<std::uint32_t*>(bitmap.data()) + std::ptrdiff_t{top} * bitmap.width() + left;
    return {cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(first), CAIRO_FORMAT_ARGB32,
                                                width, height, bitmap.bytesPerRow()),
            cairo_surface_destroy};
}

inline CairoSurface surfaceOf(const Bitmap& bitmap) {
    return surfaceOf(bitmap, 0, 0, bitmap.width(), bitmap.height());
}

inline CairoContext contextOn(Bitmap& bitmap) {
    return {cairo_create(surfaceOf(bitmap).get()), cairo_destroy};
}

}  // namespace vaultlark
