/*
 * Makes SDL textures from a texture's pixels and keeps them in that texture's upload slot for
 * later frames. Requests without halving share one copy of the whole texture and differ in the
 * part they show, while each halved region has a copy of its own. The kept copies belong to a
 * single renderer, and a request from another one replaces them all.
 */
#include "stage/render/GpuTextures.h"

#include <SDL.h>

#include <algorithm>

#include "stage/services/Log.h"

namespace vaultlark {
namespace {

struct Copy {
    Rect region;
    int halvings;
    GpuPicture picture;
};

struct Copies : Texture::Upload {
    // Weak, so that a texture that lives on doesn't keep the renderer alive through its copies.
    std::weak_ptr<SDL_Renderer> renderer;
    std::vector<Copy> made;
};

GpuPicture upload(const std::shared_ptr<SDL_Renderer>& renderer, const Bitmap& pixels) {
    if (pixels.isEmpty()) return {};
    SDL_Texture* texture = SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_STATIC, pixels.width(), pixels.height());
    if (!texture) {
        logFault("a picture of {} x {} pixels can't be shown: {}", pixels.width(), pixels.height(),
                 SDL_GetError());
        return {};
    }
    SDL_UpdateTexture(texture, nullptr, pixels.data(), pixels.bytesPerRow());
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    // A renderer takes its textures with it.
    const auto destroy = [owner = std::weak_ptr(renderer)](SDL_Texture* unused) {
        if (!owner.expired()) SDL_DestroyTexture(unused);
    };
    return {{texture, destroy}, {{0, 0}, {1, 1}}, pixels.isOpaque()};
}

GpuPicture copyOf(const std::shared_ptr<SDL_Renderer>& renderer, Texture& texture, const Rect& region,
                  int halvings) {
    auto* copies = dynamic_cast<Copies*>(texture.upload());
    // This covers a texture without an upload, an upload of another kind, and copies whose
    // renderer is gone, since lock() then gives null.
    if (!copies || copies->renderer.lock() != renderer) {
        texture.setUpload(std::make_unique<Copies>());
        copies = static_cast<Copies*>(texture.upload());
        copies->renderer = renderer;
    }
    const auto found = std::ranges::find_if(
        copies->made, [&](const Copy& copy) { return copy.region == region && copy.halvings == halvings; });
    if (found != copies->made.end()) return found->picture;

    const Bitmap& pixels = texture.pixels();
    GpuPicture picture =
        halvings == 0 ? upload(renderer, pixels) : upload(renderer, pixels.reduced(region, halvings));
    // A failed upload is remembered as well, so it isn't tried and logged again on every draw.
    copies->made.push_back({region, halvings, picture});
    // A sheet that is drawn small keeps its pixels, or each of its frames would decode it anew.
    if (region.size == texture.size()) texture.releasePixels();
    return picture;
}

}  // namespace

GpuPicture gpuPictureOf(const std::shared_ptr<SDL_Renderer>& renderer, Texture& texture, const Rect& region,
                        int halvings) {
    if (halvings > 0) return copyOf(renderer, texture, region, halvings);

    const Size whole = texture.size();
    GpuPicture picture = copyOf(renderer, texture, {{}, whole}, 0);
    // Dividing by the whole size gives shares. In a texture of 128 x 64, a region at {64, 0} of 32
    // x 32 becomes a part at {0.5, 0} of size {0.25, 0.5}.
    picture.part = Affine{1 / whole.width, 0, 0, 1 / whole.height}.bounds(region);
    return picture;
}

}  // namespace vaultlark
