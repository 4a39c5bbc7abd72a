// Drives the stage from the window's events, and sleeps while nothing changes.
#pragma once

#include "stage/desktop/FrameClock.h"
#include "stage/desktop/MessageBoxes.h"
#include "stage/desktop/Window.h"

union SDL_Event;
struct SDL_KeyboardEvent;
struct SDL_WindowEvent;

namespace vaultlark {

class EventLoop {
public:
    EventLoop(Application& application, Window& window, MessageBoxes& messages);
    ~EventLoop();

    // Until the window is closed or a quit event is posted.
    void run();

private:
    double nextFrameTime();
    void runFrame();
    void handle(const SDL_Event& event);
    void onMouseButton(const SDL_Event& event);
    void onKey(const SDL_KeyboardEvent& key);
    void onWindowEvent(const SDL_WindowEvent& event);
    void setInBackground(bool inBackground);
    void letGo();
    void touch(TouchPhase phase, Vec2 world);
    bool isShaking() const;
    void shake();

    Application& application_;
    Window& window_;
    MessageBoxes& messages_;
    FrameClock clock_;
    // Where the touch in progress is.
    std::optional<Vec2> touch_;
    bool spaceHeld_ = false;
    int shakesOwed_ = 0;
    double shakeDirection_ = 1;
    bool needsDrawing_ = true;
    bool inBackground_ = false;
    bool quitting_ = false;
};

}  // namespace vaultlark
