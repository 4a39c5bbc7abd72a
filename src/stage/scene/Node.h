// The scene graph. A node has a box (its content size) whose lower left corner is its children's origin.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "stage/scene/Geometry.h"
#include "stage/scene/Ref.h"

namespace vaultlark {

class Action;
class Canvas;

using Callback = std::function<void()>;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// Positions are in world coordinates.
struct Touch {
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    Vec2 previous;
    Vec2 start;
};

// In units of earth gravity.
struct Acceleration {
    double x = 0, y = 0, z = 0;
};

class Node : public RefCounted {
public:
    // Identity
    const std::string& name() const;
    void setName(std::string name);
    int tag() const;
    void setTag(int tag);
    int userValue() const;
    void setUserValue(int value);
    const std::string& customProperty() const;
    void setCustomProperty(std::string text);

    // Placement
    Vec2 position() const;
    void setPosition(Vec2 position);
    Size contentSize() const;
    // Pinned and stretching children follow the change.
    void setContentSize(Size size);
    Vec2 anchor() const;
    void setAnchor(Vec2 anchor);
    Vec2 scale() const;
    void setScale(Vec2 scale);
    void setScale(float scale);
    // Degrees, clockwise.
    float rotation() const;
    void setRotation(float degrees);
    // The shares of its parent's growth by which the node moves and grows.
    void setPin(Vec2 share);
    void setStretch(Vec2 share);
    // How far pinning has moved the node so far.
    Vec2 pinShift() const;

    Affine toParent() const;
    Affine toWorld() const;
    Vec2 convertToWorld(Vec2 local) const;
    Vec2 convertToNode(Vec2 world) const;
    Rect worldBounds() const;

    // Looks. Colour and opacity multiply into the children's.
    bool isVisible() const;
    void setVisible(bool visible);
    // Visible, and so is every ancestor.
    bool isShowing() const;
    Color color() const;
    void setColor(Color color);
    std::uint8_t opacity() const;
    void setOpacity(std::uint8_t opacity);

    // Tree. Children keep the order they were added in, which is the drawing order.
    Node* parent() const;
    const std::vector<RefPtr<Node>>& children() const;
    void addChild(Node* child);
    // Removal ends the actions, timers and listeners of the whole subtree. The nodes themselves stay alive
    // until the end of the frame, so a callback may remove its own node.
    void removeFromParent();
    void removeAllChildren();
    Node* childNamed(std::string_view name) const;
    // This node, then each child's subtree in order; the first match wins.
    Node* descendantNamed(std::string_view name);
    // A deep copy of looks and placement, without listeners, actions or timers.
    Node* clone() const;

    // Being on the stage
    bool isRunning() const;
    // Runs once, when the node leaves the stage.
    void whenLeaving(Callback callback);

    // Actions. They wait while the node is not on the stage.
    Action* runAction(Action* action);
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActions();
    bool hasActions() const;
    void pauseActions();
    void resumeActions();

    // Timers, ended when the node leaves. Scheduling a pending key keeps its time and takes the new callback.
    void scheduleOnce(std::string key, float delaySeconds, Callback callback);
    void schedule(std::string key, float intervalSeconds, Callback callback);
    void unschedule(std::string_view key);
    bool isScheduled(std::string_view key) const;

    // Listeners, ended when the node leaves.
    // Takes every touch, wherever it lands, that nothing drawn above the node takes.
    void listenToTouches(std::function<void(const Touch&)> listener);
    void listenToAcceleration(std::function<void(const Acceleration&)> listener);

    // Holds an object, such as the controller of a mini-game, until the node is destroyed.
    void keep(RefCounted* object);

    // Draws the node and its subtree.
    virtual void visit(Canvas& canvas);

protected:
    virtual void onEnter() {}
    virtual void onExit() {}
    virtual void onResized() {}
    // Draws the node itself, in its own coordinates, below its children.
    virtual void draw(Canvas& /*canvas*/) {}
    // A new node of the same class with the class's own state; `clone` copies the rest.
    virtual Node* cloneSelf() const;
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
