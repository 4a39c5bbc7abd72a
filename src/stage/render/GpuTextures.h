// The copies of a texture that live on the graphics card. Only for `GpuCanvas`.
#pragma once

#include <memory>

#include "stage/render/Picture.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace vaultlark {

struct GpuPicture {
    // None when the pixels can't be had.
    std::shared_ptr<SDL_Texture> texture;
    // The part that shows the region, in shares of the texture's size.
    Rect part;
    bool isOpaque = false;
};

// Uploads on first use. A region that is to be halved gets a reduced copy of its own.
GpuPicture gpuPictureOf(const std::shared_ptr<SDL_Renderer>& renderer, Texture& texture, const Rect& region,
                        int halvings);

}  // namespace vaultlark
