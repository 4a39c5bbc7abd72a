// One node of a scene file, read and checked, from which any number of nodes can be made.
#pragma once

#include <optional>

#include "stage/scene/Node.h"

namespace vaultlark {

class JsonField;
class JsonObject;

// What a node's "type" and the keys of that type decide.
struct NodeKind {
    std::function<Node*()> make;
    Vec2 anchor = {};
    std::optional<Size> innerSize = {};

    static NodeKind take(JsonObject& node);
};

struct NodeRecipe {
    NodeKind kind;
    std::string name;
    int tag = 0;
    Vec2 position;
    std::optional<Size> size;
    Vec2 anchor;
    Vec2 scale{1, 1};
    float rotation = 0;
    bool visible = true;
    std::uint8_t opacity = UINT8_MAX;
    Color color;
    Vec2 pin;
    Vec2 stretch;
    std::string custom;
    // Empty when no file is included.
    std::string file;
    std::vector<NodeRecipe> children;

    static NodeRecipe read(const JsonField& field);
    // The node alone, without its size and its children.
    Node* makeNode() const;
};

}  // namespace vaultlark
