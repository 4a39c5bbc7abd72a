/*
 * Turns PNG and JPEG contents into premultiplied ARGB words and back, and does the pixel
 * arithmetic that drawing needs. Decoding picks a reader by signature, and both readers write
 * straight into a new bitmap's words. Cropping, halving and tinting work on premultiplied values;
 * reading one colour and encoding a PNG convert back to straight alpha first. A fully transparent
 * pixel decoded from a PNG becomes the word 0, which the loops below use as a quick test for
 * nothing to do.
 */
#include "stage/render/Bitmap.h"

#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <memory>
#include <span>

#include "stage/services/Files.h"
#include "stage/services/Log.h"

namespace vaultlark {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Alpha sits in the top byte, so a word is opaque exactly when it is at least this, and one
// comparison decides it.
constexpr std::uint32_t kOpaque = 0xff000000;
// libpng names channels by their order in memory, while the pixels here are whole words, so the
// byte order of the machine decides which format gives an ARGB word.
constexpr png_uint_32 kPngFormat =
    std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;

Color channelsOf(std::uint32_t pixel) {
    const auto channel = [pixel](int shift) { return static_cast<std::uint8_t>(pixel >> shift); };
    return {channel(16), channel(8), channel(0), channel(24)};
}

// Alpha is widened before the shift because 255 << 24 doesn't fit a signed int, to which a byte
// would otherwise be promoted.
std::uint32_t wordOf(Color color) {
    return std::uint32_t{color.a} << 24 | color.r << 16 | color.g << 8 | color.b;
}

std::uint32_t meanOf(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    // Every other channel at once; the gaps between them take the carries.
    constexpr std::uint32_t kLanes = 0x00ff00ff;
    // Adds 2 to each lane, so that dividing by 4 rounds to nearest: 10, 11, 11 and 11 add up to
    // 43, and 45 >> 2 is 11. A lane reaches at most 4 * 255 + 2 = 1022, ten bits, which fits its
    // sixteen.
    constexpr std::uint32_t kRounding = 0x00020002;
    const auto mean = [&](int shift) {
        const std::uint32_t sum =
            (a >> shift & kLanes) + (b >> shift & kLanes) + (c >> shift & kLanes) + (d >> shift & kLanes);
        // The mask also drops the two bits that the shift moves from the upper lane into the gap
        // above the lower one.
        return ((sum + kRounding) >> 2 & kLanes) << shift;
    };
    return mean(0) | mean(8);
}

void premultiply(std::span<std::uint32_t> pixels) {
    for (std::uint32_t& pixel : pixels) {
        // Opaque pixels stay as they are. Those with zero alpha lose whatever colour the file gave
        // them.
        if (pixel < kOpaque) pixel = pixel >> 24 ? wordOf(premultiplied(channelsOf(pixel))) : 0;
    }
}

Color unpremultiplied(std::uint32_t pixel) {
    const Color color = channelsOf(pixel);
    // Without this the division below would be by zero.
    if (color.a == 0) return kTransparent;
    // Divides by alpha with rounding: channel 64 at alpha 128 gives (16320 + 64) / 128 = 128. The
    // limit catches a channel greater than its alpha, which would not fit a byte.
    const auto restored = [alpha = color.a](int channel) {
        return static_cast<std::uint8_t>(std::min((channel * 255 + alpha / 2) / alpha, 255));
    };
    return {restored(color.r), restored(color.g), restored(color.b), color.a};
}

std::optional<Bitmap> damaged(std::string_view name, std::string_view fault) {
    logFault("{}: the picture is damaged: {}", name, fault);
    return std::nullopt;
}

// Not through SDL_image, which prints a PNG's fault instead of returning it, and takes a copy more.
std::optional<Bitmap> decodePng(std::string_view contents, std::string_view name) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, contents.data(), contents.size())) {
        return damaged(name, image.message);
    }
    // Must be read before the next line replaces the file's own format with the one wanted.
    const bool hasAlpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    image.format = kPngFormat;
    Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
    // A row stride of 0 means rows without padding, which is how the bitmap stores them.
    if (!png_image_finish_read(&image, nullptr, bitmap.data(), 0, nullptr))
        return damaged(name, image.message);
    // libpng delivers straight alpha. Without an alpha channel it fills in 255, and there is
    // nothing to multiply.
    if (hasAlpha) premultiply({bitmap.data(), std::size_t{image.width} * image.height});
    return bitmap;
}

std::optional<Bitmap> decodeJpeg(std::string_view contents, std::string_view name) {
    SDL_RWops* stream = SDL_RWFromConstMem(contents.data(), static_cast<int>(contents.size()));
    // SDL_TRUE hands the stream over, so it is closed on failure too.
    const Surface surface(IMG_LoadTyped_RW(stream, SDL_TRUE, "JPG"), SDL_FreeSurface);
    if (!surface) return damaged(name, SDL_GetError());
    Bitmap bitmap(surface->w, surface->h);
    // The surface's rows may be padded and its format may vary, so both its pitch and its format
    // are passed. JPEG has no alpha, so the result needs no premultiplying.
    if (SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                          SDL_PIXELFORMAT_ARGB8888, bitmap.data(), bitmap.bytesPerRow()) != 0) {
        return damaged(name, SDL_GetError());
    }
    return bitmap;
}

}  // namespace

Color multiplied(Color color, Color by) {
    // Rounds to nearest and keeps 255 neutral: (200 * 255 + 127) / 255 is 200 again.
    const auto product = [](int a, int b) { return static_cast<std::uint8_t>((a * b + 127) / 255); };
    return {product(color.r, by.r), product(color.g, by.g), product(color.b, by.b), product(color.a, by.a)};
}

Color premultiplied(Color color) {
    return multiplied(color, {color.a, color.a, color.a, 255});
}

// The pixels are sized from the members, not the arguments, so a negative side counts as 0 and
// gives an empty bitmap. This relies on the sides being declared before the pixels.
Bitmap::Bitmap(int width, int height, Color fill)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * height_, wordOf(premultiplied(fill))) {}

std::optional<Bitmap> Bitmap::decode(std::string_view contents, std::string_view name) {
    // Whatever lacks the PNG signature goes to the JPEG reader, which then reports the fault.
    return contents.starts_with("\x89PNG") ? decodePng(contents, name) : decodeJpeg(contents, name);
}

Color Bitmap::colorAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return kTransparent;
    return unpremultiplied(pixels_[static_cast<std::size_t>(y) * width_ + x]);
}

// True for an empty bitmap as well.
bool Bitmap::isOpaque() const {
    return std::ranges::all_of(pixels_, [](std::uint32_t pixel) { return pixel >= kOpaque; });
}

Bitmap Bitmap::reduced(const Rect& region, int halvings) const {
    // Edges are rounded and limited, and sizes follow from them. An origin of 10.4 with a width of
    // 5.2 gives edges 10 and 16, so 6 columns. A region wholly outside gives an empty part.
    const auto within = [](float value, int limit) {
        return static_cast<int>(std::fmin(std::fmax(std::round(value), 0.F), static_cast<float>(limit)));
    };
    const int left = within(region.origin.x, width_);
    const int top = within(region.origin.y, height_);
    Bitmap part(within(region.origin.x + region.size.width, width_) - left,
                within(region.origin.y + region.size.height, height_) - top);
    for (std::ptrdiff_t y = 0; y < part.height_; ++y) {
        std::copy_n(data() + (top + y) * width_ + left, part.width_, part.data() + y * part.width_);
    }
    while (halvings-- > 0) part = part.halved();
    return part;
}

Bitmap Bitmap::halved() const {
    // Rounding up keeps the last odd column and row: 5 x 3 becomes 3 x 2, and a side of 1 stays 1.
    Bitmap half((width_ + 1) / 2, (height_ + 1) / 2);
    std::uint32_t* out = half.data();
    for (std::ptrdiff_t y = 0; y < height_; y += 2) {
        const std::uint32_t* upper = data() + y * width_;
        const std::uint32_t* lower = y + 1 < height_ ? upper + width_ : upper;
        for (int x = 0; x < width_; x += 2) {
            // At an odd edge the last pixel is paired with itself, as the last row is above, so
            // nothing is read past the end.
            const int right = x + 1 < width_ ? x + 1 : x;
            *out++ = meanOf(upper[x], upper[right], lower[x], lower[right]);
        }
    }
    return half;
}

void Bitmap::tint(Color color) {
    // The pixels are premultiplied, so the factor must be too; otherwise a translucent tint would
    // lower alpha but leave the colour too bright for it.
    const Color factor = premultiplied(color);
    for (std::uint32_t& pixel : pixels_) {
        if (pixel != 0) pixel = wordOf(multiplied(channelsOf(pixel), factor));
    }
}

bool Bitmap::savePng(const std::string& path) const {
    const std::string contents = encodePng();
    // When encoding fails the file at the path is left untouched.
    if (!contents.empty()) return replaceFile(path, contents);
    logFault("{}: a picture of {} x {} pixels can't be encoded", path, width_, height_);
    return false;
}

std::string Bitmap::encodePng() const {
    // PNG stores straight alpha, so a copy is converted and the bitmap itself stays premultiplied.
    std::vector<std::uint32_t> straight = pixels_;
    for (std::uint32_t& pixel : straight) {
        if (pixel != 0 && pixel < kOpaque) pixel = wordOf(unpremultiplied(pixel));
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = width_;
    image.height = height_;
    image.format = kPngFormat;
    // Quick rather than small: a drawing is saved while the player waits.
    image.flags = PNG_IMAGE_FLAG_FAST;
    // Goes in as the room in the buffer, an upper bound for the encoded size, and comes back as
    // the number of bytes written.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    const auto contents = std::make_unique_for_overwrite<char[]>(size);
    if (!png_image_write_to_memory(&image, contents.get(), &size, 0, straight.data(), 0, nullptr)) return {};
    return {contents.get(), size};
}

}  // namespace vaultlark
