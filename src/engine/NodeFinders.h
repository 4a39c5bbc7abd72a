// Depth-first searches over all the descendants of a node. Each appends what it finds to the list.
#pragma once

#include <vector>

namespace vaultlark {

class Layout;
class Node;
class Particles;

// Plain layouts that clip, not scrolling views. It also turns their clipping off.
void findClippedLayouts(const Node& root, std::vector<Layout*>& found);
void findParticles(const Node& root, std::vector<Particles*>& found);
// Those that are visible.
void findVisitNodes(const Node& root, std::vector<Node*>& found);

// The children of "anim_nodes" and "anim_nodes_0" below the node, each of which loops a timeline of its own.
std::vector<Node*> loopingNodes(Node* shown);

}  // namespace vaultlark
