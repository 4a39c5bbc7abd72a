// A canvas for one frame of an accelerated SDL renderer. Neighbouring shapes that share a texture and a blend
// go out as one batch; the last batch goes when the canvas is destroyed.
#pragma once

#include <memory>

#include "stage/render/Canvas.h"

struct SDL_Renderer;

namespace vaultlark {

class GpuCanvas : public Canvas {
public:
    // Whether the renderer can blend premultiplied pixels. SDL's software renderer can't, nor can it smooth.
    static bool suits(SDL_Renderer* renderer);

    // Shared, because textures can outlive the renderer that holds their uploads.
    GpuCanvas(std::shared_ptr<SDL_Renderer> renderer, Size pixels, const Affine& worldToPixels);
    ~GpuCanvas() override;

private:
    struct Batch;

    void paintQuad(const Quad& quad) override;
    void paintTriangles(std::span<const Vec2> corners, Color color, Blend blend) override;

    std::shared_ptr<SDL_Renderer> renderer_;
    std::unique_ptr<Batch> batch_;
};

}  // namespace vaultlark
