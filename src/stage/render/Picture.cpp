/*
 * Makes a texture's pixels when they are first asked for, and frees them again as long as a source
 * can remake them. A texture built from a bitmap, or one that has been edited, has no source and
 * holds on to its pixels.
 */
#include "stage/render/Picture.h"

#include <algorithm>

namespace vaultlark {

Texture::Texture(Size size, Source source) : size_(size), source_(std::move(source)) {}

Texture::Texture(Bitmap pixels)
    : size_{static_cast<float>(pixels.width()), static_cast<float>(pixels.height())},
      pixels_(std::move(pixels)) {}

const Bitmap& Texture::pixels() {
    if (pixels_.isEmpty() && source_) {
        pixels_ = source_();
        if (pixels_.isEmpty()) source_ = nullptr;
    }
    return pixels_;
}

Bitmap& Texture::edit() {
    // The pixels must be made while the source is still there.
    pixels();
    source_ = nullptr;
    upload_.reset();
    return pixels_;
}

void Texture::releasePixels() {
    if (source_) pixels_ = Bitmap();
}

Picture wholePicture(RefPtr<Texture> texture) {
    const Size size = texture ? texture->size() : Size{};
    return {std::move(texture), {{}, size}};
}

Picture discPicture(int radius, float softness) {
    const int side = 2 * radius;
    const Size size{static_cast<float>(side), static_cast<float>(side)};
    return wholePicture(new Texture(size, [=] {
        constexpr std::uint32_t kEveryChannel = 0x01010101;
        Bitmap disc(side, side);
        std::uint32_t* pixel = disc.data();
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                const Vec2 middle{static_cast<float>(x) + 0.5F, static_cast<float>(y) + 0.5F};
                const float depth = size.width / 2 - (middle - size.center()).length();
                // With radius and softness both 32, a spot 16 pixels from the middle has a cover
                // of 0.5. The curve keeps that at 0.5, and 127 goes into all four channels, which
                // is white with its alpha multiplied in.
                const float cover = std::clamp(depth / softness, 0.F, 1.F);
                *pixel++ = kEveryChannel * static_cast<std::uint32_t>(255 * cover * cover * (3 - 2 * cover));
            }
        }
        return disc;
    }));
}

}  // namespace vaultlark
