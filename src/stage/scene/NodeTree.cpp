// A node's life: its place in the tree, entering and leaving the stage, and being copied.
#include "stage/scene/Director.h"
#include "stage/scene/Scheduler.h"
#include "stage/scene/TouchRouter.h"
#include "stage/services/Log.h"

namespace vaultlark {
namespace {

bool isAtOrBelow(const Node* node, const Node* root) {
    while (node && node != root) node = node->parent();
    return node != nullptr;
}

}  // namespace

Node::Node() = default;

Node::~Node() {
    // The scheduler or a batch may still hold these jobs; without a node they count as ended.
    // `onEnded` isn't called here.
    for (Job* job : jobs_) job->node_ = nullptr;
    for (Node* child : children_) child->parent_ = nullptr;
}

void Node::addChild(Node* child) {
    if (!child) return;
    Node& host = childHost();
    // Tested before anything changes, so a refused child keeps its old place.
    if (isAtOrBelow(&host, child)) {
        logFault("Node \"{}\" can't be added below itself", child->name());
        return;
    }
    // A leaving callback may give it yet another parent.
    while (child->parent_) child->removeFromParent();
    child->parent_ = &host;
    host.children_.emplace_back(child);
    // Comes after the child is linked both ways, so that `onEnter` finds its parent.
    if (host.running_) child->enter();
    child->redraw();
}

void Node::removeFromParent() {
    if (!parent_) return;
    // Asked for while still attached: after `leave` the node isn't running and `redraw` would do
    // nothing.
    redraw();
    // The parent may hold the last reference, which the next line drops.
    autorelease(this);
    std::erase(std::exchange(parent_, nullptr)->children_, this);
    leave();
}

void Node::removeAllChildren() {
    Node& host = childHost();
    for (Node* child : std::vector(host.children_)) {
        // A leaving callback may already have removed or moved this sibling.
        if (child->parent_ == &host) child->removeFromParent();
    }
}

Node* Node::childNamed(std::string_view name) const {
    for (Node* child : children_) {
        if (child->name_ == name) return child;
    }
    return nullptr;
}

Node* Node::descendantNamed(std::string_view name) {
    if (name_ == name) return this;
    for (Node* child : children_) {
        if (Node* match = child->descendantNamed(name)) return match;
    }
    return nullptr;
}

void Node::collectSubtree(std::vector<RefPtr<Node>>& nodes) {
    nodes.emplace_back(this);
    for (Node* child : children_) child->collectSubtree(nodes);
}

Node* Node::cloneSelf() const {
    return create<Node>();
}

Node* Node::clone() const {
    Node* copy = cloneSelf();
    copy->name_ = name_;
    copy->customProperty_ = customProperty_;
    copy->tag_ = tag_;
    copy->userValue_ = userValue_;
    copy->placement_ = placement_;
    copy->color_ = color_;
    copy->opacity_ = opacity_;
    copy->visible_ = visible_;
    // Set before there are children: the copied ones already have the placement and size that this
    // growth would apply to them a second time.
    copy->setContentSize(size_);
    for (const Node* child : const_cast<Node*>(this)->childHost().children_) copy->addChild(child->clone());
    return copy;
}

void Node::keep(RefCounted* object) {
    kept_.emplace_back(object);
}

void Node::whenLeaving(Callback callback) {
    // An empty callback would throw when `leave` calls it.
    if (callback) leavingCallbacks_.push_back(std::move(callback));
}

void Node::enter() {
    if (running_) return;
    running_ = true;
    for (Job* job : jobs_) director().scheduler_->add(*job);
    for (Node* child : std::vector(children_)) {
        // A child's `onEnter` may remove this node or a sibling, hence both checks. Children enter
        // before their parent's own `onEnter` runs.
        if (running_ && child->parent_ == this) child->enter();
    }
    if (running_) onEnter();
}

void Node::leave() {
    // These references keep the nodes alive while the notices, which capture plain pointers, run.
    std::vector<RefPtr<Node>> subtree;
    collectSubtree(subtree);

    // The whole subtree is off the stage before anyone is told, so the callbacks may do as they like.
    std::vector<Callback> notices;
    for (Node* node : subtree) {
        // Only nodes that were on the stage get `onExit`, while leaving callbacks run for the
        // others too.
        if (std::exchange(node->running_, false)) {
            director().touches_->forget(*node);
            notices.emplace_back([node] { node->onExit(); });
        }
        // `end` erases from the node's list, hence the copy.
        for (Job* job : std::vector(node->jobs_)) job->end();
        node->touchListener_.clear();
        node->accelerationListener_.clear();
        for (Callback& callback : std::exchange(node->leavingCallbacks_, {}))
            notices.push_back(std::move(callback));
    }
    for (const Callback& notice : notices) notice();
}

}  // namespace vaultlark
