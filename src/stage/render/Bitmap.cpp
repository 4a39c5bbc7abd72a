#include "stage/render/Bitmap.h"

#include <SDL_image.h>
#include <cairo.h>

#include <algorithm>
#include <memory>
#include <span>

#include "stage/services/Log.h"

namespace vaultlark {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr std::uint32_t kOpaque = 0xff000000;

Color channelsOf(std::uint32_t pixel) {
    const auto channel = [pixel](int shift) { return static_cast<std::uint8_t>(pixel >> shift); };
    return {channel(16), channel(8), channel(0), channel(24)};
}

void premultiply(std::span<std::uint32_t> pixels) {
    for (std::uint32_t& pixel : pixels) {
        if (pixel < kOpaque) pixel = pixel >> 24 ? premultiplied(channelsOf(pixel)) : 0;
    }
}

Surface loadSurface(std::string_view contents) {
    SDL_RWops* stream = SDL_RWFromConstMem(contents.data(), static_cast<int>(contents.size()));
    Surface surface(IMG_Load_RW(stream, SDL_TRUE), SDL_FreeSurface);
    if (surface && (surface->format->palette || SDL_HasColorKey(surface.get()))) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    }
    return surface;
}

}  // namespace

std::uint32_t premultiplied(Color color) {
    const std::uint32_t alpha = color.a;
    const auto scaled = [alpha](std::uint32_t channel) { return (channel * alpha + 127) / 255; };
    return alpha << 24 | scaled(color.r) << 16 | scaled(color.g) << 8 | scaled(color.b);
}

Bitmap::Bitmap(int width, int height, Color fill)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * height_, premultiplied(fill)) {}

std::optional<Bitmap> Bitmap::decode(std::string_view contents, std::string_view name) {
    const Surface surface = loadSurface(contents);
    Bitmap bitmap = surface ? Bitmap(surface->w, surface->h) : Bitmap();
    if (!surface ||
        SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                          SDL_PIXELFORMAT_ARGB8888, bitmap.data(), bitmap.bytesPerRow()) != 0) {
        logFault("{}: the picture is damaged: {}", name, SDL_GetError());
        return std::nullopt;
    }
    if (surface->format->Amask != 0) premultiply(bitmap.pixels_);
    return bitmap;
}

Color Bitmap::colorAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return kTransparent;
    const Color color = channelsOf(pixels_[static_cast<std::size_t>(y) * width_ + x]);
    if (color.a == 0) return kTransparent;
    const auto restored = [alpha = color.a](int channel) {
        return static_cast<std::uint8_t>(std::min((channel * 255 + alpha / 2) / alpha, 255));
    };
    return {restored(color.r), restored(color.g), restored(color.b), color.a};
}

bool Bitmap::isOpaque() const {
    return std::ranges::all_of(pixels_, [](std::uint32_t pixel) { return pixel >= kOpaque; });
}

std::string Bitmap::encodePng() const {
    // Cairo only reads the pixels.
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(data()));
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, width_, height_, bytesPerRow());
    const auto append = [](void* contents, const unsigned char* chunk, unsigned length) {
        static_cast<std::string*>(contents)->append(reinterpret_cast<const char*>(chunk), length);
        return CAIRO_STATUS_SUCCESS;
    };
    std::string contents;
    if (cairo_surface_write_to_png_stream(surface, append, &contents) != CAIRO_STATUS_SUCCESS)
        contents.clear();
    cairo_surface_destroy(surface);
    return contents;
}

}  // namespace vaultlark
