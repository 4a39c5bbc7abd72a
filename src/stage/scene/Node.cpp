// A node's identity, placement, looks and input.
#include "stage/scene/Node.h"

#include <cmath>
#include <numbers>

#include "stage/render/Canvas.h"
#include "stage/scene/Director.h"

namespace vaultlark {

template <class T>
void Node::change(T& field, T value) {
    if (field == value) return;
    field = value;
    redraw();
}

void Node::redraw() const {
    if (running_ && isShowing()) director().requestRedraw();
}

void Node::setName(std::string name) {
    name_ = std::move(name);
}

void Node::setTag(int tag) {
    tag_ = tag;
}

void Node::setUserValue(int value) {
    userValue_ = value;
}

void Node::setCustomProperty(std::string text) {
    customProperty_ = std::move(text);
}

void Node::setPosition(Vec2 position) {
    change(placement_.position, position);
}

void Node::setContentSize(Size size) {
    // This return also ends the cascade, since `followParentGrowth` calls back into this method
    // for each child, stretching or not.
    if (size == size_) return;
    const Vec2 growth{size.width - size_.width, size.height - size_.height};
    change(size_, size);
    // The copy holds references, so an `onResized` further down may add or remove children during
    // the loop.
    for (Node* child : std::vector(children_)) child->followParentGrowth(growth);
    onResized();
}

// With a pin of 0.5 and a stretch of 1 across, a parent that widens from 100 to 160 moves the node
// by 30 and widens it by 60.
void Node::followParentGrowth(Vec2 growth) {
    const Vec2 shift{growth.x * placement_.pin.x, growth.y * placement_.pin.y};
    placement_.pinShift = placement_.pinShift + shift;
    setPosition(position() + shift);
    setContentSize(
        {size_.width + growth.x * placement_.stretch.x, size_.height + growth.y * placement_.stretch.y});
}

void Node::setAnchor(Vec2 anchor) {
    change(placement_.anchor, anchor);
}

void Node::setScale(Vec2 scale) {
    change(placement_.scale, scale);
}

void Node::setScale(float scale) {
    setScale({scale, scale});
}

void Node::setRotation(float degrees) {
    change(placement_.rotation, degrees);
}

// Takes effect at the parent's next change of size; nothing moves now, so no redraw is asked for.
void Node::setPin(Vec2 share) {
    placement_.pin = share;
}

void Node::setStretch(Vec2 share) {
    placement_.stretch = share;
}

Affine Node::toParent() const {
    const float radians = rotation() * std::numbers::pi_v<float> / 180;
    const float cos = std::cos(radians);
    const float sin = std::sin(radians);
    Affine transform{cos * scale().x, -sin * scale().x, sin * scale().y, cos * scale().y};
    // The anchor, a share of the size, must land on `position`. Unrotated at scale 1, a 40 by 20
    // box anchored at (0.5, 0.5) and placed at (100, 50) has its origin at (80, 40).
    const Vec2 origin = position() - transform.apply({anchor().x * size_.width, anchor().y * size_.height});
    transform.tx = origin.x;
    transform.ty = origin.y;
    return transform;
}

Affine Node::toWorld() const {
    // The node's own transform is on the right, as it applies first. Nothing is cached, so each
    // call walks up to the root.
    return parent_ ? parent_->toWorld() * toParent() : toParent();
}

Vec2 Node::convertToWorld(Vec2 local) const {
    return toWorld().apply(local);
}

Vec2 Node::convertToNode(Vec2 world) const {
    return toWorld().inverse().apply(world);
}

Rect Node::worldBounds() const {
    return toWorld().bounds({{}, size_});
}

bool Node::boxContains(Vec2 world) const {
    // The point is tested in the node's own coordinates, so a rotated node is hit on its box and
    // not on the larger `worldBounds`. An empty box contains nothing.
    return size_.width > 0 && size_.height > 0 && Rect{{}, size_}.contains(convertToNode(world));
}

void Node::setVisible(bool visible) {
    if (visible == visible_) return;
    // Only one of the two finds the node showing.
    redraw();
    visible_ = visible;
    redraw();
}

bool Node::isShowing() const {
    return visible_ && (!parent_ || parent_->isShowing());
}

void Node::setColor(Color color) {
    change(color_, color);
}

void Node::setOpacity(std::uint8_t opacity) {
    change(opacity_, opacity);
}

void Node::visit(Canvas& canvas) {
    if (!visible_ || opacity_ == 0) return;
    canvas.push(toParent(), {color_.r, color_.g, color_.b, opacity_});
    draw(canvas);
    // This walks the live list, so a `draw` must not add or remove children.
    for (Node* child : children_) child->visit(canvas);
    canvas.pop();
}

void Node::listenToTouches(std::function<void(const Touch&)> listener) {
    touchListener_.set(std::move(listener));
}

void Node::listenToAcceleration(std::function<void(const Acceleration&)> listener) {
    accelerationListener_.set(std::move(listener));
}

bool Node::takesTouchAt(Vec2 /*world*/) const {
    return static_cast<bool>(touchListener_);
}

bool Node::onTouch(const Touch& touch) {
    // False makes `TouchRouter` drop the node as a holder; after a listener is cleared during a
    // touch, that happens at the next event.
    if (!touchListener_) return false;
    touchListener_(touch);
    return true;
}

Scene::Scene() {
    setContentSize(director().designSize());
}

Layer::Layer() {
    setContentSize(director().designSize());
}

Scene* sceneWith(Node* layer) {
    if (!layer) return nullptr;
    // Lives only until the end of the frame unless something holds the scene by then.
    auto* scene = create<Scene>();
    scene->addChild(layer);
    return scene;
}

}  // namespace vaultlark
