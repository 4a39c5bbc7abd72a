// Where to put a finger so that a given node receives the touch.
#pragma once

#include <optional>

#include "stage/scene/Node.h"

namespace vaultlark {

// All nodes of that name on the stage, the top-most first.
std::vector<Node*> nodesNamed(std::string_view name);

// Whether a touch at that point of the screen goes to the node. One that takes no touches itself can be
// reached through a layer that listens for it, or through a scrolling view or a button that it is a part of.
bool reaches(Vec2 world, const Node& node);
// A point of the node that reaches it, as near to its middle as can be.
std::optional<Vec2> aimAt(const Node& node);

Vec2 middleOf(const Node& node);
// What a touch at that point meets, for a message.
std::string obstacleAt(Vec2 world);

}  // namespace vaultlark
