// What the stage itself costs: a frame, side by side with bare SDL in the same window, and a still screen.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <thread>

#include "stage/desktop/Headless.h"
#include "stage/desktop/Viewport.h"
#include "stage/desktop/Window.h"
#include "stage/render/Sprite.h"
#include "support/TempFolder.h"

namespace vaultlark {
namespace {

using Seconds = std::chrono::duration<double>;

// Builds one busy scene and measures it in two ways. The first benchmark alternates a stage frame
// with BareFrame's copy of the same sprites on the same renderer, and reports both times and their
// ratio. The second runs the scene as an application in the desktop loop while another thread
// samples the processor time of the process, then posts the quit event that lets the loop return.
// Both put their results in the benchmark's counters.
constexpr int kSprites = 30;
constexpr int kSpriteRadius = 80;

// One background, then the sprites, each with a texture of its own.
Scene* busyScene() {
    auto* scene = create<Scene>();
    auto* background = create<Sprite>(wholePicture(new Texture(Bitmap(1000, 1625, {200, 220, 240, 255}))));
    background->setPosition(kComposedSize.center());
    scene->addChild(background);
    for (int i = 0; i < kSprites; ++i) {
        auto* sprite = create<Sprite>(discPicture(kSpriteRadius, kSpriteRadius));
        // Five columns, filled row by row: i = 7 gives row 1, column 2, so (375, 360), and the
        // last, i = 29, gives (655, 1160).
        const std::div_t cell = std::div(i, 5);
        sprite->setPosition(
            {static_cast<float>(95 + 140 * cell.rem), static_cast<float>(160 + 200 * cell.quot)});
        scene->addChild(sprite);
    }
    return scene;
}

// The sprites of a scene, as a program would draw them with nothing but SDL.
class BareFrame {
public:
    BareFrame(SDL_Renderer* renderer, const Scene& scene) : renderer_(renderer) {
        int width = 0;
        int height = 0;
        // The output size is in pixels, which can differ from the window's size on a scaled
        // display.
        SDL_GetRendererOutputSize(renderer, &width, &height);
        const Viewport viewport({static_cast<float>(width), static_cast<float>(height)});
        for (Node* node : scene.children()) {
            const Rect box = viewport.worldToPixels().bounds(node->worldBounds());
            // The cast is unchecked, so every direct child of the scene must be a Sprite, as
            // busyScene sees to.
            copies_.push_back({upload(static_cast<Sprite*>(node)->picture().texture->pixels()),
                               {box.origin.x, box.origin.y, box.size.width, box.size.height}});
        }
    }

    void present() const {
        SDL_RenderClear(renderer_);
        for (const Copy& copy : copies_) SDL_RenderCopyF(renderer_, copy.texture, nullptr, &copy.to);
        SDL_RenderPresent(renderer_);
    }

private:
    struct Copy {
        SDL_Texture* texture;
        SDL_FRect to;
    };

    // Makes a new texture at each call. No cache is needed, since no two sprites of the scene
    // share one.
    SDL_Texture* upload(const Bitmap& pixels) const {
        SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                                 SDL_TEXTUREACCESS_STATIC, pixels.width(), pixels.height());
        SDL_UpdateTexture(texture, nullptr, pixels.data(), pixels.bytesPerRow());
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        SDL_SetTextureBlendMode(texture, pixels.isOpaque() ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        return texture;
    }

    SDL_Renderer* renderer_;
    std::vector<Copy> copies_;
};

template <class Work>
double secondsOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return Seconds(std::chrono::steady_clock::now() - start).count();
}

void frameAgainstBareSdl(benchmark::State& state) {
    // Waiting for the display would make both take the same time.
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    const std::unique_ptr<Window> window = Window::open({.title = "Bench"});
    // SDL reads the hint when it creates the renderer, so it can be reset once the window is open,
    // and the window of stillScreen doesn't inherit it.
    SDL_ResetHint(SDL_HINT_RENDER_VSYNC);
    SDL_Renderer* renderer = window ? SDL_GetRenderer(SDL_GL_GetCurrentWindow()) : nullptr;
    if (!renderer) return state.SkipWithError("needs a display with OpenGL");
    const TempFolder folder;
    Headless stage({.packagePath = folder.path(), .writablePath = folder.path()});
    director().replaceScene(busyScene());
    stage.step();
    const BareFrame bare(renderer, *director().runningScene());
    // One untimed frame on each side keeps first-use costs out of the loop.
    bare.present();
    window->present();

    double stageSeconds = 0;
    double bareSeconds = 0;
    while (state.KeepRunning()) {
        stageSeconds += secondsOf([&] {
            stage.step();
            window->present();
        });
        bareSeconds += secondsOf([&] { bare.present(); });
    }
    // The counter divides the total by the iterations: 0.6 s over 500 is 1.2 ms.
    state.counters["stage_ms"] = {stageSeconds * 1000, benchmark::Counter::kAvgIterations};
    state.counters["bare_ms"] = {bareSeconds * 1000, benchmark::Counter::kAvgIterations};
    // A ratio of totals, so it needs no averaging. Above 1, the stage is the slower.
    state.counters["ratio"] = stageSeconds / bareSeconds;
}
BENCHMARK(frameAgainstBareSdl)->Iterations(500)->Unit(benchmark::kMillisecond);

// Shows the scene, and watches the processor time of the whole process once the first frames are over.
class StillGame : public Application {
public:
    bool onLaunch() override {
        director().replaceScene(busyScene());
        watcher_ = std::jthread([this] { watch(); });
        return true;
    }
    void onBackground() override {}
    void onForeground() override {}

    double coreShare() {
        // The join makes the thread's result visible here without a lock. It works once, and only
        // after onLaunch has started the thread; otherwise join throws.
        watcher_.join();
        return coreShare_;
    }

private:
    void watch() {
        constexpr Seconds kWatched{5};
        std::this_thread::sleep_for(Seconds(2));
        // Counts processor time, not elapsed time, for all threads of the process. This thread
        // sleeps meanwhile and adds next to nothing.
        const std::clock_t start = std::clock();
        std::this_thread::sleep_for(kWatched);
        // 0.05 s of work in the 5 watched seconds is 0.01, shown later as 1 percent.
        coreShare_ = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC / kWatched.count();
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        // Pushed only after the share is stored. SDL allows this from any thread.
        SDL_PushEvent(&quit);
    }

    double coreShare_ = 0;
    // Declared last, so destroyed first: its destructor joins the thread while coreShare_ still
    // exists.
    std::jthread watcher_;
};

void stillScreen(benchmark::State& state) {
    while (state.KeepRunning()) {
        const TempFolder folder;
        StillGame game;
        // Blocks until the watcher's quit event, some seven seconds after launch.
        if (runOnDesktop(game, {.packagePath = folder.path(), .writablePath = folder.path()},
                         {.title = "Bench"}) != 0) {
            return state.SkipWithError("needs a display");
        }
        state.counters["percent_of_core"] = 100 * game.coreShare();
    }
}
BENCHMARK(stillScreen)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace vaultlark
