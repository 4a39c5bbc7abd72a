/*
 * Reads one JSON node object, children included, into a `NodeRecipe`, and makes a bare node from
 * such a recipe. Each optional key is asked for with the recipe's current value as its fallback,
 * so the defaults in the struct are the defaults of the file format. The recipe holds plain values
 * and no nodes, which is why one recipe can serve many `makeNode` calls.
 */
#include "stage/loading/NodeRecipe.h"

#include "stage/loading/JsonField.h"

namespace vaultlark {
namespace {

std::string readCustom(const JsonField& field) {
    return field.isText() ? field.text() : field.objectText();
}

}  // namespace

NodeRecipe NodeRecipe::read(const JsonField& field) {
    JsonObject node(field);
    NodeRecipe recipe;
    // Comes first because the kind supplies the fallback for "anchor" below, and because the
    // type's own keys must be taken before `rejectRest`.
    recipe.kind = NodeKind::take(node);
    recipe.name = node.take("name", &JsonField::text, recipe.name);
    recipe.tag = node.take("tag", &JsonField::integer, recipe.tag);
    recipe.position = node.take("position", &JsonField::point, recipe.position);
    recipe.size = node.take("size", &JsonField::size, recipe.size);
    recipe.anchor = node.take("anchor", &JsonField::point, recipe.kind.anchor);
    recipe.scale = node.take("scale", &JsonField::point, recipe.scale);
    if (const auto rotation = node.take("rotation")) recipe.rotation = rotation->number();
    recipe.visible = node.take("visible", &JsonField::flag, recipe.visible);
    recipe.opacity = node.take("opacity", &JsonField::opacity, recipe.opacity);
    recipe.color = node.take("color", &JsonField::color, recipe.color);
    recipe.pin = node.take("pin", &JsonField::point, recipe.pin);
    recipe.stretch = node.take("stretch", &JsonField::point, recipe.stretch);
    recipe.custom = node.take("custom", readCustom, recipe.custom);
    recipe.file = node.take("file", &JsonField::fileName, recipe.file);
    for (const JsonField& child : node.takeItems("children")) recipe.children.push_back(read(child));
    // Has to follow the last `take`: a key that is still in the object here counts as unknown.
    node.rejectRest();
    return recipe;
}

// Leaves out `size`, `children` and `file`, which `TreeBuilder::fill` applies afterwards in an
// order that matters.
Node* NodeRecipe::makeNode() const {
    Node* node = kind.make();
    node->setName(name);
    node->setTag(tag);
    node->setPosition(position);
    node->setAnchor(anchor);
    node->setScale(scale);
    node->setRotation(rotation);
    node->setVisible(visible);
    node->setOpacity(opacity);
    node->setColor(color);
    node->setPin(pin);
    node->setStretch(stretch);
    node->setCustomProperty(custom);
    return node;
}

}  // namespace vaultlark
