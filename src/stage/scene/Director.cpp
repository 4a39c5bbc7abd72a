/*
 * Advances the stage and routes input to it. A step runs posted calls, a pending scene change and
 * the scheduler's jobs, while input goes to the touch router or to the scene's nodes; steps and
 * delivered input both finish in endFrame. A scene replacement is only noted until the next step
 * carries it out. Changes to the picture raise one shared redraw flag, which the loop collects
 * with takeRedrawRequest.
 */
#include "stage/scene/Director.h"

#include <algorithm>
#include <limits>

#include "stage/scene/PostQueue.h"
#include "stage/scene/Scheduler.h"
#include "stage/scene/TouchRouter.h"
#include "stage/services/Context.h"
#include "stage/services/SettingsStore.h"

namespace vaultlark {
namespace {

void endFrame(double now) {
    if (hasStore()) store().commit(now);
    drainAutoreleasePool();
}

}  // namespace

Director::Director()
    : posts_(std::make_unique<PostQueue>()),
      scheduler_(std::make_unique<Scheduler>()),
      touches_(std::make_unique<TouchRouter>()),
      overlay_(new Node) {
    overlay_->setContentSize(designSize());
    // The overlay never passes through switchScene, so it is entered here, once.
    overlay_->enter();
}

Director::~Director() = default;

void Director::setVisibleSize(Size size) {
    visibleSize_ = size;
    overlay_->setContentSize(designSize());
}

Size Director::designSize() const {
    // A design size of 0 by 0 means that none has been chosen.
    return designSize_ == Size{} ? visibleSize_ : designSize_;
}

void Director::setDesignResolution(Size size, ResolutionPolicy policy) {
    designSize_ = size;
    policy_ = policy;
    overlay_->setContentSize(designSize());
    requestRedraw();
}

Vec2 Director::convertToUi(Vec2 world) const {
    return {world.x, designSize().height - world.y};
}

void Director::setClearColor(Color color) {
    clearColor_ = color;
    requestRedraw();
}

void Director::setFrameInterval(double seconds) {
    frameInterval_ = seconds;
}

void Director::replaceScene(Scene* scene) {
    // Null is ignored, and of several calls before the next frame the last one wins.
    if (scene) nextScene_ = scene;
}

void Director::switchScene() {
    // Cleared before any scene code runs, so a replacement requested from within leave or enter is
    // kept for the next step.
    const RefPtr<Scene> next = std::exchange(nextScene_, nullptr);
    if (!next || next == scene_) return;
    if (scene_) {
        // Handed to the pool because the assignment below drops the stage's own reference; the
        // pool is drained at the end of the frame.
        autorelease(scene_);
        scene_->leave();
    }
    scene_ = next;
    scene_->enter();
    requestRedraw();
}

void Director::stopAnimation() {
    animating_ = false;
}

void Director::startAnimation() {
    animating_ = true;
    requestRedraw();
}

void Director::postToMainThread(Callback callback) {
    if (callback) posts_->post(std::move(callback));
}

void Director::setAccelerometerEnabled(bool enabled) {
    accelerometerEnabled_ = enabled;
}

void Director::step(double seconds) {
    if (animating_) {
        now_ += seconds;
        // Taken first: what this frame starts has had none of its time.
        const Scheduler::Batch jobs = scheduler_->batch();
        // The queue is emptied once, so a call posted by one of these waits for the next step. A
        // scene replaced by one of them is switched just below, in this same step.
        for (const Callback& call : posts_->takeAll()) call();
        switchScene();
        Scheduler::advance(jobs, seconds);
        scheduler_->dropEnded();
    }
    endFrame(now_);
}

void Director::draw(Canvas& canvas) {
    if (scene_) scene_->visit(canvas);
    overlay_->visit(canvas);
}

std::vector<Node*> Director::touchRoots() const {
    // The overlay is listed first, as it is drawn last and lies on top.
    if (scene_ && !nextScene_) return {overlay_, scene_};
    return {overlay_};
}

void Director::dispatchTouch(TouchPhase phase, Vec2 world) {
    switch (phase) {
        // Only a new touch looks up the roots. One already under way still gets its moves and its
        // end while a scene change is pending.
        case TouchPhase::Began: touches_->begin(touchRoots(), world); break;
        case TouchPhase::Moved: touches_->move(world); break;
        case TouchPhase::Ended:
        case TouchPhase::Cancelled: touches_->finish(phase, world); break;
    }
    endFrame(now_);
}

void Director::dispatchWheel(Vec2 world, float notches) {
    TouchRouter::turnWheel(touchRoots(), world, notches);
    endFrame(now_);
}

void Director::dispatchAcceleration(const Acceleration& reading) {
    if (!accelerometerEnabled_ || !scene_) return;
    // Holds references, so that a listener can remove nodes from the scene while the loop runs.
    std::vector<RefPtr<Node>> nodes;
    scene_->collectSubtree(nodes);
    for (Node* node : nodes) node->accelerationListener_(reading);
    endFrame(now_);
}

Node* Director::touchReceiverAt(Vec2 world) const {
    const TouchRouter::Nodes receivers = TouchRouter::receiversAt(touchRoots(), world);
    return receivers.empty() ? nullptr : receivers.front().get();
}

double Director::secondsUntilNextEvent() const {
    // Comes first: while stopped, even waiting posts don't call for a step.
    if (!animating_) return std::numeric_limits<double>::infinity();
    if (nextScene_ || !posts_->isEmpty()) return 0;
    // A save that failed is tried again by itself, also while nothing else moves.
    const double retry =
        hasStore() ? store().secondsUntilRetry(now_) : std::numeric_limits<double>::infinity();
    // The earlier of the two: with a job due in 2 seconds and a retry in 0.5, the answer is 0.5.
    return std::min(scheduler_->idleSeconds(), retry);
}

bool Director::isBusy() const {
    return nextScene_ || !posts_->isEmpty() || scheduler_->hasFiniteJob();
}

void Director::setWakeUp(Callback wakeUp) {
    posts_->setWakeUp(std::move(wakeUp));
}

void Director::requestRedraw() {
    redrawRequested_ = true;
}

bool Director::takeRedrawRequest() {
    // The order matters: while stopped, the flag isn't read and so the request isn't lost.
    return animating_ && std::exchange(redrawRequested_, false);
}

void Director::end() {
    // The scene leaves while the stage still holds it. The next scene was never entered, so it is
    // merely let go.
    if (scene_) scene_->leave();
    overlay_->removeAllChildren();
    scene_ = nullptr;
    nextScene_ = nullptr;
    scheduler_->dropEnded();
    drainAutoreleasePool();
    // Takes the waiting calls without running them.
    posts_->takeAll();
    // What the dropped calls held.
    drainAutoreleasePool();
}

}  // namespace vaultlark
