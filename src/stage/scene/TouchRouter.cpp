/*
 * Decides which nodes receive a touch and carries its phases to them. `begin` searches the roots
 * for holders, and `move` and `finish` reach only those still in `holders_`, without searching
 * again. A holder drops out when it refuses an event or leaves the stage, and an interceptor can
 * replace them all. Callbacks may change the holders, so loops that call them run over copies.
 */
#include "stage/scene/TouchRouter.h"

#include <algorithm>

namespace vaultlark {

// True once the touch is swallowed.
bool TouchRouter::collect(Node& node, Vec2 world, Nodes& receivers) {
    if (!node.isVisible()) return false;
    if (node.exposesChildrenAt(world)) {
        // Backwards through the drawing order, so the child drawn last, on top, gets the first
        // chance.
        for (auto child = node.children().rbegin(); child != node.children().rend(); ++child) {
            if (collect(**child, world, receivers)) return true;
        }
    }
    if (!node.takesTouchAt(world)) return false;
    receivers.emplace_back(&node);
    // A node that doesn't swallow is a receiver too, but the search goes on to what lies beneath
    // it.
    return node.swallowsTouches();
}

TouchRouter::Nodes TouchRouter::receiversAt(const std::vector<Node*>& roots, Vec2 world) {
    Nodes receivers;
    for (Node* root : roots) {
        if (collect(*root, world, receivers)) break;
    }
    return receivers;
}

void TouchRouter::turnWheel(const std::vector<Node*>& roots, Vec2 world, float notches) {
    for (Node* receiver : receiversAt(roots, world)) {
        // The wheel climbs from each receiver to its root; the first node to accept it ends the
        // whole search.
        for (Node* node = receiver; node; node = node->parent()) {
            if (node->onWheel(notches)) return;
        }
    }
}

void TouchRouter::begin(const std::vector<Node*>& roots, Vec2 world) {
    // A touch still being held is cancelled before its state is overwritten.
    finish(TouchPhase::Cancelled, touch_.position);
    touch_ = {TouchPhase::Began, world, world, world};
    holders_ = receiversAt(roots, world);
    intercepted_ = false;
    // Offered before delivery, so an interceptor that takes over now gets the Began itself.
    offerToInterceptors();
    deliver(touch_);
}

void TouchRouter::move(Vec2 world) {
    advanceTo(TouchPhase::Moved, world);
    if (!intercepted_) offerToInterceptors();
    deliver(touch_);
}

void TouchRouter::finish(TouchPhase phase, Vec2 world) {
    advanceTo(phase, world);
    deliver(touch_);
    holders_.clear();
}

void TouchRouter::forget(Node& node) {
    std::erase(holders_, &node);
}

void TouchRouter::advanceTo(TouchPhase phase, Vec2 world) {
    touch_.phase = phase;
    touch_.previous = std::exchange(touch_.position, world);
}

void TouchRouter::offerToInterceptors() {
    for (Node* holder : Nodes(holders_)) {
        for (Node* node = holder; node; node = node->parent()) {
            if (node->interceptsTouch(touch_)) return handOverTo(*node);
        }
    }
}

void TouchRouter::handOverTo(Node& interceptor) {
    intercepted_ = true;
    // The interceptor may be a holder already and must not be told that its own touch is
    // cancelled.
    forget(interceptor);
    // Those who have not heard of the touch yet need not hear that it is off.
    if (touch_.phase != TouchPhase::Began) {
        // Sent as a separate touch, so `touch_` keeps its phase and `move` then delivers the Moved
        // to the interceptor.
        deliver({TouchPhase::Cancelled, touch_.position, touch_.previous, touch_.start});
    }
    holders_.clear();
    // A callback for the cancelled touch may have taken the interceptor off the stage.
    if (interceptor.isRunning()) holders_.emplace_back(&interceptor);
}

void TouchRouter::deliver(const Touch& touch) {
    for (const RefPtr<Node>& holder : Nodes(holders_)) {
        // An earlier holder's callback may have removed this one since the copy was made.
        const bool stillHolds = std::ranges::find(holders_, holder) != holders_.end();
        if (stillHolds && !holder->onTouch(touch)) forget(*holder);
    }
}

}  // namespace vaultlark
