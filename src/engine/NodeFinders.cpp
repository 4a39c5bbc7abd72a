/*
 * Walks a subtree depth first, parents before their children, and collects raw pointers to the
 * nodes that pass a test. The root itself is never tested.
 */
#include "engine/NodeFinders.h"

#include <typeinfo>

#include "stage/render/Particles.h"
#include "stage/widgets/Layout.h"

namespace vaultlark {
namespace {

// The child lists are walked in place, so a visit mustn't add or remove children of a node on the
// way.
void forEachDescendant(const Node& root, const std::function<void(Node&)>& visit) {
    for (Node* child : root.children()) {
        visit(*child);
        forEachDescendant(*child, visit);
    }
}

template <class T>
T* exactly(Node& node) {
    // Subclasses fail this test, where a dynamic_cast would let them through.
    return typeid(node) == typeid(T) ? static_cast<T*>(&node) : nullptr;
}

}  // namespace

void findClippedLayouts(const Node& root, std::vector<Layout*>& found) {
    forEachDescendant(root, [&](Node& node) {
        auto* layout = exactly<Layout>(node);
        if (!layout || !layout->isClipping()) return;
        // A second search skips these layouts, so the caller's list is the record of what to clip
        // again.
        layout->setClipping(false);
        found.push_back(layout);
    });
}

void findParticles(const Node& root, std::vector<Particles*>& found) {
    forEachDescendant(root, [&](Node& node) {
        if (auto* particles = exactly<Particles>(node)) found.push_back(particles);
    });
}

void findVisitNodes(const Node& root, std::vector<Node*>& found) {
    forEachDescendant(root, [&](Node& node) {
        // The walk goes on below a hidden node, so its visible children are listed too.
        if (node.isVisible()) found.push_back(&node);
    });
}

std::vector<Node*> loopingNodes(Node* shown) {
    std::vector<Node*> nodes;
    for (const char* name : {"anim_nodes", "anim_nodes_0"}) {
        const auto* holder = find<Widget>(shown, name);
        if (holder) nodes.insert(nodes.end(), holder->children().begin(), holder->children().end());
    }
    return nodes;
}

}  // namespace vaultlark
