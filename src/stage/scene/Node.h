// The scene graph. A node has a box (its content size) whose lower left corner is its children's origin.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "stage/scene/Geometry.h"
#include "stage/scene/Ref.h"
#include "stage/scene/Slot.h"

namespace vaultlark {

class Action;
class Canvas;
class Job;

using Callback = std::function<void()>;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// Positions are in world coordinates.
struct Touch {
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    Vec2 previous;
    Vec2 start;
};

// A finger that strays no further than this from where it came down is still tapping; beyond it, it drags.
inline constexpr float kTapReachUnits = 20;

// In units of earth gravity.
struct Acceleration {
    double x = 0, y = 0, z = 0;
};

class Node : public RefCounted {
public:
    Node();

    // Identity
    const std::string& name() const { return name_; }
    void setName(std::string name);
    int tag() const { return tag_; }
    void setTag(int tag);
    int userValue() const { return userValue_; }
    void setUserValue(int value);
    const std::string& customProperty() const { return customProperty_; }
    void setCustomProperty(std::string text);

    // Placement
    Vec2 position() const { return placement_.position; }
    void setPosition(Vec2 position);
    Size contentSize() const { return size_; }
    // Pinned and stretching children follow the change.
    void setContentSize(Size size);
    Vec2 anchor() const { return placement_.anchor; }
    void setAnchor(Vec2 anchor);
    Vec2 scale() const { return placement_.scale; }
    void setScale(Vec2 scale);
    void setScale(float scale);
    // Degrees, clockwise.
    float rotation() const { return placement_.rotation; }
    void setRotation(float degrees);
    // The shares of its parent's growth by which the node moves and grows.
    void setPin(Vec2 share);
    void setStretch(Vec2 share);
    // How far pinning has moved the node so far.
    Vec2 pinShift() const { return placement_.pinShift; }

    Affine toParent() const;
    Affine toWorld() const;
    Vec2 convertToWorld(Vec2 local) const;
    Vec2 convertToNode(Vec2 world) const;
    Rect worldBounds() const;

    // Looks. Colour and opacity multiply into the children's.
    bool isVisible() const { return visible_; }
    void setVisible(bool visible);
    // Visible, and so is every ancestor.
    bool isShowing() const;
    Color color() const { return color_; }
    void setColor(Color color);
    std::uint8_t opacity() const { return opacity_; }
    void setOpacity(std::uint8_t opacity);

    // Tree. Children keep the order they were added in, which is the drawing order.
    Node* parent() const { return parent_; }
    const std::vector<RefPtr<Node>>& children() const { return children_; }
    // A child that has a parent is removed from it first. Adding none does nothing.
    void addChild(Node* child);
    // Removal ends the actions, timers and listeners of the whole subtree. The nodes themselves stay alive
    // until the end of the frame, so a callback may remove its own node. A widget keeps its touch listener.
    void removeFromParent();
    void removeAllChildren();
    Node* childNamed(std::string_view name) const;
    // This node, then each child's subtree in order; the first match wins.
    Node* descendantNamed(std::string_view name);
    // A deep copy of looks and placement, without listeners, actions or timers.
    Node* clone() const;

    // Being on the stage
    bool isRunning() const { return running_; }
    // Runs once, when the node leaves the stage, or is removed before it got there.
    void whenLeaving(Callback callback);

    // Actions. They wait while the node is not on the stage, and run while it is hidden. One that is started
    // during a frame counts from the next; those that end in one frame do so in the order they were started.
    // Running an action that is running starts it over, also from its own callback.
    Action* runAction(Action* action);
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActions();
    bool hasActions() const;
    // Concerns the actions that the node has now; neither later ones nor timers.
    void pauseActions();
    void resumeActions();

    // Timers, ended when the node leaves. Scheduling a pending key keeps its time and takes the new callback.
    // They wait and count like actions. A one-shot timer is no longer pending when its callback runs.
    void scheduleOnce(std::string key, float delaySeconds, Callback callback);
    // Keeps its rate whatever the frame rate; an interval of 0 is every frame.
    void schedule(std::string key, float intervalSeconds, Callback callback);
    void unschedule(std::string_view key);
    bool isScheduled(std::string_view key) const;

    // Listeners, ended when the node leaves. Setting one replaces the old one.
    // Takes every touch, wherever it lands, that nothing drawn above the node takes, while the node shows.
    void listenToTouches(std::function<void(const Touch&)> listener);
    void listenToAcceleration(std::function<void(const Acceleration&)> listener);

    // Holds an object, such as the controller of a mini-game, until the node is destroyed.
    void keep(RefCounted* object);

    // Draws the node and its subtree.
    virtual void visit(Canvas& canvas);

protected:
    ~Node() override;

    virtual void onEnter() {}
    virtual void onExit() {}
    virtual void onResized() {}
    // Draws the node itself, in its own coordinates, below its children.
    virtual void draw(Canvas& /*canvas*/) {}
    // A new node of the same class with the class's own state; `clone` copies the rest.
    virtual Node* cloneSelf() const;
    // The node that `addChild`, `removeAllChildren` and `clone` put children in and take them from.
    virtual Node& childHost() { return *this; }
    // For a subclass whose looks have changed: asks for a new picture if the node can be seen.
    void redraw() const;
    bool boxContains(Vec2 world) const;

    // Input, as the touch router asks. Points are in world coordinates.
    virtual bool takesTouchAt(Vec2 world) const;
    virtual bool swallowsTouches() const { return true; }
    // Whether a touch at that point can reach the node's children.
    virtual bool exposesChildrenAt(Vec2 /*world*/) const { return true; }
    // Sees a touch that the node or a descendant holds begin and move; true takes it over for good.
    virtual bool interceptsTouch(const Touch& /*touch*/) { return false; }
    // False lets go of the touch.
    virtual bool onTouch(const Touch& touch);
    // False leaves the wheel to the ancestors.
    virtual bool onWheel(float /*notches*/) { return false; }

private:
    friend class Director;
    friend class Job;
    friend class TouchRouter;

    struct Placement {
        Vec2 position;
        Vec2 anchor;
        Vec2 scale{1, 1};
        float rotation = 0;
        Vec2 pin;
        Vec2 stretch;
        Vec2 pinShift;
    };

    template <class T>
    void change(T& field, T value);
    void followParentGrowth(Vec2 growth);
    void collectSubtree(std::vector<RefPtr<Node>>& nodes);
    void enter();
    void leave();
    void addJob(Job* job);
    void setTimer(std::string key, float seconds, bool repeats, Callback callback);

    std::string name_;
    std::string customProperty_;
    int tag_ = 0;
    int userValue_ = 0;
    Placement placement_;
    Size size_;
    Color color_;
    std::uint8_t opacity_ = 255;
    bool visible_ = true;
    bool running_ = false;
    Node* parent_ = nullptr;
    std::vector<RefPtr<Node>> children_;
    std::vector<RefPtr<Job>> jobs_;
    std::vector<Callback> leavingCallbacks_;
    Slot<const Touch&> touchListener_;
    Slot<const Acceleration&> accelerationListener_;
    std::vector<RefPtr<RefCounted>> kept_;
};

// The root of what is on the stage. It has the design size.
class Scene : public Node {
public:
    Scene();
};

// A node of the design size, the base of every screen.
class Layer : public Node {
public:
    Layer();
};

// A new scene that holds the layer, or nothing when there is none.
Scene* sceneWith(Node* layer);

// The first node of that name at or below `root`; none when there is no root or the match is not a T.
template <class T = Node>
T* find(Node* root, std::string_view name) {
    return root ? dynamic_cast<T*>(root->descendantNamed(name)) : nullptr;
}

// The same among the direct children.
template <class T = Node>
T* findChild(const Node* parent, std::string_view name) {
    return parent ? dynamic_cast<T*>(parent->childNamed(name)) : nullptr;
}

}  // namespace vaultlark
