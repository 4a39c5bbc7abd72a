/*
 * Turns quads and triangles into vertices and gathers them until the texture, blend or clip box
 * changes. Both paint methods first settle the key they need, let the batch send what is pending
 * under another key, and then append their own vertices. What has been painted may therefore not
 * have reached the renderer until the destructor sends the rest.
 */
#include "stage/render/GpuCanvas.h"

#include <SDL.h>

#include <array>

#include "stage/render/GpuTextures.h"

namespace vaultlark {
namespace {

// Two triangles that share the diagonal from {0, 0} to {1, 1}. The vertices are sent without an
// index list, so the shared corners are repeated.
constexpr std::array<Vec2, 6> kQuadCorners{{{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}}};

// For premultiplied pixels, which SDL's own modes don't expect.
SDL_BlendMode modeOf(Blend blend) {
    if (blend == Blend::Replace) return SDL_BLENDMODE_NONE;
    // The source counts in full because its alpha is already multiplied in. Half-covering white is
    // 128 in every channel and gives 128 over black; multiplying by alpha once more would give
    // about 64.
    const SDL_BlendFactor kept =
        blend == Blend::Additive ? SDL_BLENDFACTOR_ONE : SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, kept, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      kept, SDL_BLENDOPERATION_ADD);
}

// Replacing is cheaper, and the same for what covers completely.
Blend cheapest(Blend blend, bool isOpaque) {
    return blend == Blend::Normal && isOpaque ? Blend::Replace : blend;
}

SDL_Color vertexColor(Color color) {
    const auto [r, g, b, a] = premultiplied(color);
    return {r, g, b, a};
}

}  // namespace

struct GpuCanvas::Batch {
    struct Key {
        // Holding the texture here keeps it alive until the vertices that use it are sent.
        std::shared_ptr<SDL_Texture> texture;
        Blend blend = Blend::Normal;
        Rect clipBox;

        bool operator==(const Key&) const = default;
    };

    Key key;
    std::vector<SDL_Vertex> vertices;

    void switchTo(Key next, SDL_Renderer* renderer) {
        if (next == key) return;
        // The pending vertices belong to the old key, and send() reads that key, so this must come
        // before the assignment.
        send(renderer);
        key = std::move(next);
    }

    void send(SDL_Renderer* renderer) {
        if (vertices.empty()) return;
        const auto& [origin, size] = key.clipBox;
        const SDL_Rect clip{static_cast<int>(origin.x), static_cast<int>(origin.y),
                            static_cast<int>(size.width), static_cast<int>(size.height)};
        SDL_RenderSetClipRect(renderer, &clip);
        if (key.texture) {
            // SDL takes the blend from the texture when there is one, and from the renderer's draw
            // mode when there is none.
            SDL_SetTextureBlendMode(key.texture.get(), modeOf(key.blend));
        } else {
            SDL_SetRenderDrawBlendMode(renderer, modeOf(key.blend));
        }
        SDL_RenderGeometry(renderer, key.texture.get(), vertices.data(), static_cast<int>(vertices.size()),
                           nullptr, 0);
        vertices.clear();
    }
};

bool GpuCanvas::suits(SDL_Renderer* renderer) {
    return SDL_SetRenderDrawBlendMode(renderer, modeOf(Blend::Normal)) == 0;
}

GpuCanvas::GpuCanvas(std::shared_ptr<SDL_Renderer> renderer, Size pixels, const Affine& worldToPixels)
    : Canvas(pixels, worldToPixels), renderer_(std::move(renderer)), batch_(std::make_unique<Batch>()) {}

GpuCanvas::~GpuCanvas() {
    batch_->send(renderer_.get());
    // The clip box is state of the renderer and would otherwise still apply to whatever is drawn
    // after this canvas.
    SDL_RenderSetClipRect(renderer_.get(), nullptr);
}

void GpuCanvas::paintQuad(const Quad& quad) {
    const GpuPicture picture = gpuPictureOf(renderer_, quad.texture, quad.region, quad.halvings());
    // Without a texture the quad would come out as a plain area in the tint's color.
    if (!picture.texture) return;
    const Blend blend = cheapest(quad.blend, picture.isOpaque && quad.tint.a == 255);
    batch_->switchTo({picture.texture, blend, clipBox()}, renderer_.get());
    const SDL_Color color = vertexColor(quad.tint);
    const auto& [origin, size] = picture.part;
    // A corner serves twice: the placement takes it to pixels, and the part takes it to texture
    // shares. With a part at {0.25, 0} of size {0.5, 1}, corner {1, 1} reads the texture at {0.75,
    // 1}.
    for (const Vec2 corner : kQuadCorners) {
        const Vec2 pixel = quad.placement.apply(corner);
        batch_->vertices.push_back({{pixel.x, pixel.y},
                                    color,
                                    {origin.x + corner.x * size.width, origin.y + corner.y * size.height}});
    }
}

void GpuCanvas::paintTriangles(std::span<const Vec2> corners, Color color, Blend blend) {
    batch_->switchTo({nullptr, cheapest(blend, color.a == 255), clipBox()}, renderer_.get());
    const SDL_Color fill = vertexColor(color);
    for (const Vec2 corner : corners) batch_->vertices.push_back({{corner.x, corner.y}, fill, {}});
}

}  // namespace vaultlark
