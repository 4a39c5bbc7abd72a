// Finds the nodes that a touch lands on and keeps them informed until it ends. There is one finger. For the
// director's use.
#pragma once

#include "stage/scene/Node.h"

namespace vaultlark {

class TouchRouter {
public:
    using Nodes = std::vector<RefPtr<Node>>;

    // The nodes that take a touch at that point, top-most first, down to the first that swallows it. The
    // roots are top-most first too.
    static Nodes receiversAt(const std::vector<Node*>& roots, Vec2 world);
    // Offers the wheel to the top-most receiver, then to its ancestors.
    static void turnWheel(const std::vector<Node*>& roots, Vec2 world, float notches);

    // A touch that is still held is cancelled first.
    void begin(const std::vector<Node*>& roots, Vec2 world);
    void move(Vec2 world);
    void finish(TouchPhase phase, Vec2 world);
    // The node hears no more of the touch.
    void forget(Node& node);

private:
    static bool collect(Node& node, Vec2 world, Nodes& receivers);
    void advanceTo(TouchPhase phase, Vec2 world);
    void offerToInterceptors();
    void handOverTo(Node& interceptor);
    void deliver(const Touch& touch);

    Touch touch_;
    Nodes holders_;
    bool intercepted_ = false;
};

}  // namespace vaultlark
