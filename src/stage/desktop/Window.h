// The window that shows the stage, and SDL's video system for as long as it is open.
#pragma once

#include <memory>

#include "stage/desktop/Desktop.h"

struct SDL_Renderer;
struct SDL_Window;

namespace vaultlark {

class Window {
public:
    // None, with a log line, when there is no display. A surface that the display can't give is left to it.
    static std::unique_ptr<Window> open(const WindowOptions& options, const SurfaceAttributes& surface = {});
    ~Window();

    // Found through the search paths.
    void setIcon(std::string_view file);
    // Draws the stage and shows it.
    void present();
    // From the coordinates of mouse events.
    Vec2 toWorld(int x, int y) const;

private:
    Window() = default;
    bool create(const std::string& title, Size size, const SurfaceAttributes& surface);
    Size pixels() const;

    SDL_Window* window_ = nullptr;
    std::shared_ptr<SDL_Renderer> renderer_;
    bool accelerated_ = false;
};

}  // namespace vaultlark
