/*
 * Sleeps in SDL until an event comes or the next frame is due, handles whatever is queued, then
 * runs a frame if its time has come. Touches and the wheel reach the director between the clock's
 * catchUp and noteInput, so that time slept through is settled first and the next wait is reckoned
 * anew. Drawing waits for a request and for the window to be in the foreground. While the loop
 * exists, the director holds a hook that ends the sleep by posting an event.
 */
#include "stage/desktop/EventLoop.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace vaultlark {
namespace {

// A jolt is a change between two readings, and a detector may spend one more on forgetting the last shake. So
// even the shortest press gives three.
constexpr int kLeastShakeReadings = 3;
// The time waited for may be infinity, which has no value in the int of milliseconds that SDL
// takes. A wait that ends at this cap only sends run() round once more.
constexpr double kLongestWaitSeconds = 3600;

double steadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// False when the time comes before an event does.
bool waitForEvent(SDL_Event& event, double until) {
    const double seconds = std::clamp(until - steadySeconds(), 0.0, kLongestWaitSeconds);
    // Rounded up, as 0.4 ms cut down to 0 would make the loop spin until the time came.
    return SDL_WaitEventTimeout(&event, static_cast<int>(std::ceil(seconds * 1000))) != 0;
}

void wakeUp() {
    // One waiting event is enough to end the sleep. Its arrival is all that counts, so handle()
    // has no case for it.
    if (SDL_HasEvent(SDL_USEREVENT)) return;
    SDL_Event event{};
    event.type = SDL_USEREVENT;
    SDL_PushEvent(&event);
}

}  // namespace

EventLoop::EventLoop(Application& application, Window& window, MessageBoxes& messages)
    : application_(application), window_(window), messages_(messages), clock_(steadySeconds()) {
    director().setWakeUp(wakeUp);
}

EventLoop::~EventLoop() {
    director().setWakeUp(nullptr);
}

void EventLoop::run() {
    while (!quitting_) {
        SDL_Event event;
        // Only the first event is waited for. The rest are polled, so a burst of mouse motion is
        // taken in before the frame.
        for (bool more = waitForEvent(event, nextFrameTime()); more; more = SDL_PollEvent(&event) != 0) {
            handle(event);
        }
        // Asked again, since the events may have brought the frame forward or put it off.
        if (!quitting_ && steadySeconds() >= nextFrameTime()) runFrame();
    }
}

double EventLoop::nextFrameTime() {
    // The call stands first because a flag already set would otherwise skip it and leave the
    // request untaken.
    needsDrawing_ = director().takeRedrawRequest() || needsDrawing_;
    return clock_.nextFrameTime(!inBackground_ && (needsDrawing_ || isShaking()));
}

void EventLoop::runFrame() {
    clock_.stepFrame(steadySeconds());
    if (isShaking()) shake();
    needsDrawing_ = director().takeRedrawRequest() || needsDrawing_;
    // In the background the flag isn't cleared, so the drawing is still owed on return.
    if (!inBackground_ && std::exchange(needsDrawing_, false)) window_.present();
}

// Fingers arrive as the mouse.
void EventLoop::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: quitting_ = true; break;
        case SDL_WINDOWEVENT: onWindowEvent(event.window); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: onKey(event.key); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: onMouseButton(event); break;
        case SDL_MOUSEMOTION:
            if (touch_) touch(TouchPhase::Moved, window_.toWorld(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEWHEEL:
            clock_.catchUp(steadySeconds());
            director().dispatchWheel(window_.toWorld(event.wheel.mouseX, event.wheel.mouseY),
                                     event.wheel.preciseY);
            clock_.noteInput();
            break;
        default: break;
    }
}

void EventLoop::onMouseButton(const SDL_Event& event) {
    if (event.button.button != SDL_BUTTON_LEFT) return;
    const Vec2 world = window_.toWorld(event.button.x, event.button.y);
    if (event.type == SDL_MOUSEBUTTONUP) {
        // A release ends the touch wherever it happens, also on the bars. Only the press has to be
        // inside.
        if (touch_) touch(TouchPhase::Ended, world);
    } else if (Rect{{}, director().designSize()}.contains(world)) {
        // Not on the bars: what lies beyond the screen's edge can't be touched.
        touch(TouchPhase::Began, world);
    }
}

void EventLoop::onKey(const SDL_KeyboardEvent& key) {
    if (key.repeat != 0) return;
    const bool isDown = key.state == SDL_PRESSED;
    const SDL_Keycode code = key.keysym.sym;
    if (code == SDLK_SPACE) {
        spaceHeld_ = isDown;
        // A press and release between two frames would otherwise be missed, as readings are given
        // only by runFrame().
        if (isDown && director().isAccelerometerEnabled()) shakesOwed_ = kLeastShakeReadings;
    } else if (isDown && (code == SDLK_RETURN || code == SDLK_KP_ENTER || code == SDLK_ESCAPE)) {
        messages_.dismiss();
    }
}

void EventLoop::onWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: needsDrawing_ = true; break;
        case SDL_WINDOWEVENT_MINIMIZED: setInBackground(true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: setInBackground(false); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: letGo(); break;
        default: break;
    }
}

void EventLoop::setInBackground(bool inBackground) {
    // SDL can tell of one return by several events, such as shown and restored. The application
    // hears only of a change.
    if (std::exchange(inBackground_, inBackground) == inBackground) return;
    letGo();
    clock_.catchUp(steadySeconds());
    needsDrawing_ = true;
    if (inBackground) {
        application_.onBackground();
    } else {
        application_.onForeground();
    }
    // Commits what the application saved, also when it has stopped the stage.
    clock_.stepFrame(steadySeconds());
}

void EventLoop::letGo() {
    spaceHeld_ = false;
    // The position goes by value, as touch() empties touch_ before it dispatches.
    if (touch_) touch(TouchPhase::Cancelled, *touch_);
}

void EventLoop::touch(TouchPhase phase, Vec2 world) {
    const bool goesOn = phase == TouchPhase::Began || phase == TouchPhase::Moved;
    touch_ = goesOn ? std::optional(world) : std::nullopt;
    clock_.catchUp(steadySeconds());
    director().dispatchTouch(phase, world);
    clock_.noteInput();
}

bool EventLoop::isShaking() const {
    return director().isAccelerometerEnabled() && (spaceHeld_ || shakesOwed_ > 0);
}

// An upright device, thrown from side to side.
void EventLoop::shake() {
    shakesOwed_ = std::max(shakesOwed_ - 1, 0);
    // Turns before each reading, so x goes -1, 1, -1 and two neighbours differ by 2.
    shakeDirection_ = -shakeDirection_;
    director().dispatchAcceleration({.x = shakeDirection_, .y = -1});
    clock_.noteInput();
}

}  // namespace vaultlark
