// A frame of the busiest shipped scene, side by side with bare SDL in the same window.

#include <SDL.h>
#include <fmt/core.h>

#include <map>
#include <numbers>

#include "Figures.h"
#include "Meters.h"
#include "WindowSize.h"
#include "stage/desktop/Viewport.h"
#include "stage/desktop/Window.h"
#include "stage/render/Canvas.h"
#include "support/LobbyRoad.h"
#include "support/Playthrough.h"

namespace vaultlark {
namespace {

// Plays every shipped room to find the tap before which the most sprites are on screen, then plays
// that room again and stops at the same tap to time frames. Both passes go through atEveryMoment,
// so the tap number found in the first marks the same moment in the second only as long as a
// playthrough repeats itself. There SpriteList records what the stage draws, and BareFrame repeats
// it on the renderer of the stage's own window.
constexpr Size kWindowSize{kWindowWidth, kWindowHeight};

// The pictures that the stage would draw now. Plain shapes are left out, in bare SDL's favour.
class SpriteList : public Canvas {
public:
    struct Entry {
        RefPtr<Texture> texture;
        Rect region;
        Affine placement;
        Color tint;
    };

    // The body runs once entries exists and the object is already a SpriteList, so the virtual
    // paint calls made while drawing reach the overrides below.
    SpriteList() : Canvas(kWindowSize, Viewport(kWindowSize).worldToPixels()) { director().draw(*this); }

    std::vector<Entry> entries;

private:
    void paintQuad(const Quad& quad) override {
        entries.push_back({&quad.texture, quad.region, quad.placement, quad.tint});
    }
    void paintTriangles(std::span<const Vec2> /*corners*/, Color /*color*/, Blend /*blend*/) override {}
};

// Those pictures, as a program would draw them with nothing but SDL.
class BareFrame {
public:
    explicit BareFrame(SDL_Renderer* renderer) : renderer_(renderer) {
        // Naming the member directly keeps the whole temporary list alive for the loop.
        for (const auto& [texture, region, at, tint] : SpriteList().entries) {
            // The lengths of the transformed unit axes are the drawn width and height, whatever
            // the rotation: a = 0, b = 200, c = -100, d = 0 gives 200 by 100.
            const Size size{Vec2{at.a, at.b}.length(), Vec2{at.c, at.d}.length()};
            // SDL turns a copy about its middle, so the unrotated box is laid around the quad's
            // centre: centre (300, 400) and size 200 by 100 give the corner (200, 350).
            const Vec2 corner = at.apply({0.5F, 0.5F}) - size.center();
            copies_.push_back({uploaded(*texture),
                               {static_cast<int>(region.origin.x), static_cast<int>(region.origin.y),
                                static_cast<int>(region.size.width), static_cast<int>(region.size.height)},
                               {corner.x, corner.y, size.width, size.height},
                               std::atan2(at.b, at.a) * 180 / std::numbers::pi,
                               tint});
        }
    }

    void present() const {
        SDL_RenderClear(renderer_);
        for (const auto& [texture, from, to, degrees, tint] : copies_) {
            // The tint is state of the texture, which several copies may share, so it is set
            // before each copy.
            SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
            SDL_SetTextureAlphaMod(texture, tint.a);
            SDL_RenderCopyExF(renderer_, texture, &from, &to, degrees, nullptr, SDL_FLIP_NONE);
        }
        SDL_RenderPresent(renderer_);
    }

private:
    struct Copy {
        SDL_Texture* texture;
        SDL_Rect from;
        SDL_FRect to;
        double degrees;
        Color tint;
    };

    SDL_Texture* uploaded(Texture& original) {
        // A texture not met before gets a null entry here, which the upload below fills through
        // the reference.
        SDL_Texture*& texture = textures_[&original];
        if (texture) return texture;
        const Bitmap& pixels = original.pixels();
        texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                    pixels.width(), pixels.height());
        SDL_UpdateTexture(texture, nullptr, pixels.data(), pixels.bytesPerRow());
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        SDL_SetTextureBlendMode(texture, pixels.isOpaque() ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        return texture;
    }

    SDL_Renderer* renderer_;
    std::map<const Texture*, SDL_Texture*> textures_;
    std::vector<Copy> copies_;
};

// Just before a tap of a walkthrough.
struct Moment {
    std::string room;
    int tap = 0;
    std::size_t sprites = 0;
};

void atEveryMoment(const std::string& room, const std::function<void(Player&, int tap)>& look) {
    int taps = 0;
    // The count starts at 1 and includes taps outside the room.
    Player player(std::make_shared<LobbyRoad>(), {.beforeTap = [&](Vec2) { look(player, ++taps); }});
    playWholeRoom(player, room);
}

Moment busiestMoment() {
    Moment busiest;
    for (const std::string& room : shippedRooms()) {
        atEveryMoment(room, [&](Player& player, int tap) {
            const std::size_t sprites = SpriteList().entries.size();
            // Of equal counts the first stays: 40, 55, 55 picks the second moment.
            if (player.isInRoom() && sprites > busiest.sprites) busiest = {room, tap, sprites};
        });
    }
    return busiest;
}

}  // namespace

std::vector<Figure> busiestFrame() {
    constexpr int kFrames = 300;
    const std::unique_ptr<Window> window = Window::open({.title = "Bench", .size = kWindowSize});
    SDL_Renderer* renderer = window ? SDL_GetRenderer(SDL_GL_GetCurrentWindow()) : nullptr;
    if (!renderer) throw std::runtime_error("needs a display with OpenGL");

    const Moment busiest = busiestMoment();
    std::string scene;
    std::vector<double> game;
    std::vector<double> bare;
    atEveryMoment(busiest.room, [&](Player& player, int tap) {
        if (tap != busiest.tap) return;
        scene = player.top().name();
        // Built before the timing, so the uploads aren't counted.
        const BareFrame bareFrame(renderer);
        // The two sides take turns, so a slow spell of the machine falls on both.
        for (int frame = 0; frame < kFrames; ++frame) {
            game.push_back(millisecondsOf([&] {
                // No time passes, so the scene stays as it was listed.
                director().step(0);
                window->present();
            }));
            bare.push_back(millisecondsOf([&] { bareFrame.present(); }));
        }
    });
    // If the replay never reached the tap, the samples are empty and median throws.
    return {{"the busiest scene's frame, against bare SDL", median(game) / median(bare), 1.3, "x",
             fmt::format("{} {}, {} sprites: {:.2f} ms against {:.2f}", busiest.room, scene, busiest.sprites,
                         median(game), median(bare))}};
}

}  // namespace vaultlark
