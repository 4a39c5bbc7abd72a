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

// Uploads on first use. A region that is drawn at less than half its size gets a reduced copy of its own,
// since the card only looks at the four nearest pixels and would skip the others.
GpuPicture gpuPictureOf(const std::shared_ptr<SDL_Renderer>& renderer, Texture& texture, const Rect& region,
                        float magnification);

}  // namespace vaultlark
