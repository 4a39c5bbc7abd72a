/*
 * Finds nodes by name and looks for a point where a touch gets to a given node. The search tries
 * points from the node's middle outwards and asks the director who would receive each one. When
 * none will do, the receiver's path explains what is in the way.
 */
#include "support/Aim.h"

#include "stage/scene/Director.h"
#include "stage/widgets/Button.h"
#include "stage/widgets/ScrollView.h"

namespace vaultlark {
namespace {

constexpr int kRingsOfSamples = 12;

void collectNamed(Node& node, std::string_view name, std::vector<Node*>& found) {
    const auto& children = node.children();
    // Backwards, and with the parent after its children, since what is drawn later lies on top.
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        collectNamed(**child, name, found);
    if (node.name() == name) found.push_back(&node);
}

bool isAtOrBelow(const Node* node, const Node* root) {
    while (node && node != root) node = node->parent();
    return node != nullptr;
}

template <class T>
bool is(const Node* node) {
    return dynamic_cast<const T*>(node) != nullptr;
}

bool isOnScreen(Vec2 world) {
    return Rect{{}, director().designSize()}.contains(world);
}

}  // namespace

std::vector<Node*> nodesNamed(std::string_view name) {
    std::vector<Node*> found;
    collectNamed(director().overlay(), name, found);
    if (Scene* scene = director().runningScene()) collectNamed(*scene, name, found);
    return found;
}

bool reaches(Vec2 world, const Node& node) {
    const Node* receiver = isOnScreen(world) ? director().touchReceiverAt(world) : nullptr;
    if (!receiver) return false;
    if (receiver == &node) return true;
    const auto* widget = dynamic_cast<const Widget*>(&node);
    // A widget that takes touches itself, or a button even when switched off, must be the
    // receiver; no ancestor can stand in for it.
    if (widget && (widget->isTouchEnabled() || is<Button>(widget))) return false;
    const bool standsIn = !is<Widget>(receiver) || is<ScrollView>(receiver) || is<Button>(receiver);
    return standsIn && isAtOrBelow(&node, receiver);
}

std::optional<Vec2> aimAt(const Node& node) {
    if (!node.isShowing()) return {};
    const Size size = node.contentSize();
    // For a width of 100 the pitch is 50 / 12.5 = 4, so the outermost ring lies 48 from the
    // middle, still inside the edge.
    const Vec2 pitch = size.center() * (1.0F / (kRingsOfSamples + 0.5F));
    for (int ring = 0; ring <= kRingsOfSamples; ++ring) {
        for (int column = -ring; column <= ring; ++column) {
            // Walks only the rim of the ring: every row in its two outer columns, else just the
            // first and last. Ring 0 gets a step of 1, as 0 would never end the loop.
            const int rowStep = std::abs(column) == ring ? 1 : 2 * ring;
            for (int row = -ring; row <= ring; row += rowStep) {
                const Vec2 offset{pitch.x * static_cast<float>(column), pitch.y * static_cast<float>(row)};
                const Vec2 world = node.convertToWorld(size.center() + offset);
                if (reaches(world, node)) return world;
            }
        }
    }
    return {};
}

Vec2 middleOf(const Node& node) {
    return node.convertToWorld(node.contentSize().center());
}

std::string obstacleAt(Vec2 world) {
    if (!isOnScreen(world)) return "it is off the screen";
    const Node* receiver = director().touchReceiverAt(world);
    if (!receiver) return "nothing takes a touch there";
    std::string path;
    for (const Node* node = receiver; node; node = node->parent()) {
        // Goes in at the front, as the walk climbs from the receiver to the root; nameless nodes
        // are left out.
        if (!node->name().empty()) path.insert(0, "/" + node->name());
    }
    return "the touch would go to " + (path.empty() ? "a nameless node" : path);
}

}  // namespace vaultlark
