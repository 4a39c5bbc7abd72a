// Runs the stage: the running scene, the frame step, input, and the mapping from the window to design units.
#pragma once

#include "stage/scene/Node.h"

namespace vaultlark {

enum class ResolutionPolicy { ShowAll, NoBorder };

// What the game implements to be run.
class Application {
public:
    virtual ~Application() = default;
    virtual bool onLaunch() = 0;
    virtual void onBackground() = 0;
    virtual void onForeground() = 0;
};

class Director {
public:
    // The screen's size as the game should see it, before a design size is chosen.
    Size visibleSize() const;
    void setVisibleSize(Size size);
    Size designSize() const;
    ResolutionPolicy resolutionPolicy() const;
    void setDesignResolution(Size size, ResolutionPolicy policy);
    // From world coordinates to ones whose origin is the top left corner.
    Vec2 convertToUi(Vec2 world) const;
    Color clearColor() const;
    void setClearColor(Color color);
    double frameInterval() const;
    void setFrameInterval(double seconds);

    Scene* runningScene() const;
    // Takes effect at the next frame; also starts the first scene.
    void replaceScene(Scene* scene);
    // While stopped, nothing is stepped or drawn.
    void stopAnimation();
    void startAnimation();
    // Seconds of stage time since the start.
    double now() const;

    // Callable from any thread; wakes the loop.
    void postToMainThread(Callback callback);
    // Keeps the acceleration listeners fed.
    void setAccelerometerEnabled(bool enabled);

    // For the loop that drives the stage.

    // One frame: posted calls, scene replacement, timers, actions, then the store's commit and the
    // autorelease pool.
    void step(double seconds);
    void dispatchTouch(TouchPhase phase, Vec2 world);
    void dispatchWheel(Vec2 world, float notches);
    void dispatchAcceleration(const Acceleration& reading);
    // The node that would take a touch at that point, if any.
    Node* touchReceiverAt(Vec2 world) const;
    // Seconds until a step has something to do: 0 while anything moves, infinity when nothing is pending.
    double secondsUntilNextEvent() const;
    // Whether anything that ends by itself is pending: a finite action, a one-shot timer, a scene change, a
    // post.
    bool isBusy() const;
    // Called from any thread when there is new work for a sleeping loop.
    void setWakeUp(Callback wakeUp);
    // Set by whatever changes the picture.
    void requestRedraw();
    bool takeRedrawRequest();
    // Takes the scene off the stage and drops everything pending.
    void end();
};

Director& director();

}  // namespace vaultlark
