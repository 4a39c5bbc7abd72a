/*
 * Opens an SDL window with a renderer, draws the stage into it and maps mouse positions back to
 * the world. Opening starts the video system, then tries ever plainer windows until one can be
 * made. Each frame goes through the GPU canvas if the renderer suits it, and otherwise is drawn in
 * memory and copied over. Drawing and mouse mapping both build a fresh viewport from the current
 * pixel size, so a resize needs no bookkeeping here.
 */
#include "stage/desktop/Window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <thread>
#include <utility>

#include "stage/desktop/Viewport.h"
#include "stage/render/GpuCanvas.h"
#include "stage/render/TextBlock.h"
#include "stage/services/Files.h"
#include "stage/services/Log.h"

namespace vaultlark {
namespace {

// Leaves room for the title bar.
constexpr float kDisplayShare = 0.92F;
constexpr int kLeastSidePoints = 160;

bool startVideo() {
    // Set before the video starts, since SDL reads this hint while initialising. It keeps SDL from
    // installing its own handlers for SIGINT and SIGTERM.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    // Without a display SDL falls back on a driver that shows nothing, which is only wanted when asked for.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        // Becomes the reason that `open` logs through `SDL_GetError`.
        SDL_SetError("neither an X11 nor a Wayland display answers");
        return false;
    }
    // An input method would take the space bar, and there is nothing to type.
    SDL_StopTextInput();
    return true;
}

Size windowSizeFor(const std::optional<Size>& imitated) {
    const Size screen = imitated.value_or(kComposedSize);
    SDL_Rect display;
    if (SDL_GetDisplayUsableBounds(0, &display) != 0) return screen;
    // With 1920 by 1080 usable, the box is 1766.4 by 993.6, and the composed 750 by 1334 shrinks
    // to about 558.6 by 993.6.
    const Size largest = fitted(screen, {static_cast<float>(display.w) * kDisplayShare,
                                         static_cast<float>(display.h) * kDisplayShare});
    // An imitated screen keeps its own size if it fits. Without one, the window is as large as the
    // display's share allows.
    return imitated && screen.height < largest.height ? screen : largest;
}

constexpr std::pair<SDL_GLattr, int SurfaceAttributes::*> kSurfaceParts[] = {
    {SDL_GL_RED_SIZE, &SurfaceAttributes::red},     {SDL_GL_GREEN_SIZE, &SurfaceAttributes::green},
    {SDL_GL_BLUE_SIZE, &SurfaceAttributes::blue},   {SDL_GL_ALPHA_SIZE, &SurfaceAttributes::alpha},
    {SDL_GL_DEPTH_SIZE, &SurfaceAttributes::depth}, {SDL_GL_STENCIL_SIZE, &SurfaceAttributes::stencil}};

void askFor(const SurfaceAttributes& surface) {
    SDL_GL_ResetAttributes();
    for (const auto& [attribute, part] : kSurfaceParts) {
        // Parts that aren't above zero keep SDL's defaults, which the reset has just restored.
        if (surface.*part > 0) SDL_GL_SetAttribute(attribute, surface.*part);
    }
}

// What the renderer's context was given; nothing without OpenGL.
void reportSurface() {
    if (!SDL_GL_GetCurrentContext()) return;
    SurfaceAttributes given;
    for (const auto& [attribute, part] : kSurfaceParts) SDL_GL_GetAttribute(attribute, &(given.*part));
    logTrace("the window's surface has red {}, green {}, blue {}, alpha {}, depth {}, stencil {} bits",
             given.red, given.green, given.blue, given.alpha, given.depth, given.stencil);
}

void copyToScreen(SDL_Renderer* renderer, const Bitmap& frame) {
    // The X in the format makes SDL ignore the fourth byte, so the frame is copied as opaque.
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_XRGB8888, SDL_TEXTUREACCESS_STREAMING,
                                             frame.width(), frame.height());
    SDL_UpdateTexture(texture, nullptr, frame.data(), frame.bytesPerRow());
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_DestroyTexture(texture);
}

}  // namespace

std::unique_ptr<Window> Window::open(const WindowOptions& options, const SurfaceAttributes& surface) {
    std::unique_ptr<Window> window(new Window);
    if (startVideo()) {
        // While the graphics driver loads. No sooner: starting the video changes the locale, which Pango
        // reads.
        const std::jthread fonts(prepareFonts);
        // Leaving this block joins the font thread, so `open` doesn't return before the fonts are
        // prepared, whether or not a window was made.
        if (window->create(options.title, windowSizeFor(options.size), surface)) return window;
    }
    if (options.logsWhyItCantOpen)
        logFault("can't open a window: {}. Start the game from a desktop session.", SDL_GetError());
    return nullptr;
}

bool Window::create(const std::string& title, Size size, const SurfaceAttributes& surface) {
    const auto withFlags = [&](Uint32 flags) {
        return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                static_cast<int>(std::lround(size.width)),
                                static_cast<int>(std::lround(size.height)),
                                flags | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    };
    // Asking for OpenGL at once spares the renderer from making the window a second time.
    askFor(surface);
    // Three attempts: with the wanted surface, with SDL's default surface, and without OpenGL.
    window_ = withFlags(SDL_WINDOW_OPENGL);
    if (!window_) {
        SDL_GL_ResetAttributes();
        window_ = withFlags(SDL_WINDOW_OPENGL);
    }
    if (!window_) window_ = withFlags(0);
    SDL_Renderer* renderer = window_ ? SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
    // A window without a renderer stays in `window_`, and the destructor removes it.
    if (!renderer) return false;
    renderer_.reset(renderer, SDL_DestroyRenderer);
    accelerated_ = GpuCanvas::suits(renderer);
    reportSurface();
    SDL_SetWindowMinimumSize(window_, kLeastSidePoints, kLeastSidePoints);
    // Hidden until now, so it appears with its renderer and minimum size in place.
    SDL_ShowWindow(window_);
    return true;
}

Window::~Window() {
    // The renderer belongs to the window and the window to the video system, so they go in this
    // order.
    renderer_.reset();
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::setIcon(std::string_view file) {
    const std::optional<std::string> path = files().require(file);
    OpenFile open = path ? openToRead(*path) : nullptr;
    if (!open) return;
    // Ownership passes along: `release` gives the file to the SDL stream, and the second SDL_TRUE
    // has the loader close that stream, also when it fails. Nothing is left to close here.
    SDL_Surface* icon = IMG_Load_RW(SDL_RWFromFP(open.release(), SDL_TRUE), SDL_TRUE);
    if (!icon) return logFault("{}: the picture is damaged: {}", *path, SDL_GetError());
    SDL_SetWindowIcon(window_, icon);
    SDL_FreeSurface(icon);
}

void Window::present() {
    const Viewport viewport(pixels());
    if (accelerated_) {
        SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
        SDL_RenderClear(renderer_.get());
        GpuCanvas canvas(renderer_, pixels(), viewport.worldToPixels());
        viewport.drawStage(canvas);
    } else {
        copyToScreen(renderer_.get(), viewport.screenshot());
    }
    SDL_RenderPresent(renderer_.get());
}

Vec2 Window::toWorld(int x, int y) const {
    int widthInPoints = 1;
    SDL_GetWindowSize(window_, &widthInPoints, nullptr);
    // Mouse events count in points, which are larger than pixels on a high-density display. If 750
    // points span 1500 pixels, the ratio is 2, and x = 10 becomes 10.5 * 2 = 21. The initial width
    // of 1 avoids dividing by zero.
    const float pixelsPerPoint = pixels().width / static_cast<float>(widthInPoints);
    const Vec2 middle{static_cast<float>(x) + 0.5F, static_cast<float>(y) + 0.5F};
    return Viewport(pixels()).worldToPixels().inverse().apply(middle * pixelsPerPoint);
}

Size Window::pixels() const {
    int width = 1;
    int height = 1;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace vaultlark
