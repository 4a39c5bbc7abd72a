// Runs the stage: the running scene, the frame step, input, and the mapping from the window to design units.
#pragma once

#include "stage/scene/Node.h"

namespace vaultlark {

class PostQueue;
class Scheduler;
class TouchRouter;

enum class ResolutionPolicy { ShowAll, NoBorder };

// The sizes, in bits, of the parts of the window's drawing surface. A part of size 0 is left to the system.
struct SurfaceAttributes {
    int red = 0;
    int green = 0;
    int blue = 0;
    int alpha = 0;
    int depth = 0;
    int stencil = 0;
};

// What the game implements to be run.
class Application {
public:
    virtual ~Application() = default;
    // Asked once, before the window is made.
    virtual SurfaceAttributes surfaceAttributes() const { return {}; }
    virtual bool onLaunch() = 0;
    virtual void onBackground() = 0;
    virtual void onForeground() = 0;
};

class Director {
public:
    Director();
    ~Director();

    // The screen's size as the game should see it, before a design size is chosen.
    Size visibleSize() const { return visibleSize_; }
    void setVisibleSize(Size size);
    // The visible size until a design size is chosen.
    Size designSize() const;
    ResolutionPolicy resolutionPolicy() const { return policy_; }
    void setDesignResolution(Size size, ResolutionPolicy policy);
    // From world coordinates to ones whose origin is the top left corner.
    Vec2 convertToUi(Vec2 world) const;
    Color clearColor() const { return clearColor_; }
    void setClearColor(Color color);
    double frameInterval() const { return frameInterval_; }
    void setFrameInterval(double seconds);

    Scene* runningScene() const { return scene_; }
    // Takes effect at the next frame; also starts the first scene. Until then the old one takes no new touch.
    void replaceScene(Scene* scene);
    // A node of the design size above every scene, for what must outlast a change of scene.
    Node& overlay() const { return *overlay_; }
    // While stopped, nothing is stepped or drawn.
    void stopAnimation();
    void startAnimation();
    bool isAnimating() const { return animating_; }
    // Seconds of stage time since the start.
    double now() const { return now_; }

    // Callable from any thread; wakes the loop.
    void postToMainThread(Callback callback);
    // Keeps the acceleration listeners fed.
    void setAccelerometerEnabled(bool enabled);
    bool isAccelerometerEnabled() const { return accelerometerEnabled_; }

    // For the loop that drives the stage.

    // One frame: posted calls, scene replacement, timers, actions, then the store's commit and the
    // autorelease pool.
    void step(double seconds);
    // Draws the scene, then the overlay.
    void draw(Canvas& canvas);
    // Input ends like a frame, with the store's commit and the autorelease pool. A loop that has slept steps
    // the time that has passed first, or what the input starts would be credited with it.
    void dispatchTouch(TouchPhase phase, Vec2 world);
    // Positive notches scroll towards the start of a list.
    void dispatchWheel(Vec2 world, float notches);
    void dispatchAcceleration(const Acceleration& reading);
    // The node that would take a touch at that point, if any.
    Node* touchReceiverAt(Vec2 world) const;
    // Seconds until a step has something to do: 0 while anything moves, infinity when nothing is pending. A
    // save that waits to be tried again is pending.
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

private:
    friend class Node;

    void switchScene();
    std::vector<Node*> touchRoots() const;

    std::unique_ptr<PostQueue> posts_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<TouchRouter> touches_;
    RefPtr<Scene> scene_;
    RefPtr<Scene> nextScene_;
    RefPtr<Node> overlay_;
    Size visibleSize_{750, 1334};
    Size designSize_;
    ResolutionPolicy policy_ = ResolutionPolicy::ShowAll;
    Color clearColor_ = kBlack;
    double frameInterval_ = 1.0 / 30;
    double now_ = 0;
    bool animating_ = true;
    bool accelerometerEnabled_ = false;
    bool redrawRequested_ = true;
};

Director& director();

}  // namespace vaultlark
