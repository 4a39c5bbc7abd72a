// What a press of a sequence or clock button does to a node of the scene, as the lock's "btnaction" lists
// say.
#pragma once

#include <optional>

#include "engine/script/PanelScript.h"
#include "stage/actions/Actions.h"

namespace vaultlark {

struct ButtonAction {
    Node* target;
    Action* action;
};

// None when the button has no action or its target is missing. Only a dial has a value, and with it the
// actions that take their amount by that value.
std::optional<ButtonAction> buttonAction(const PanelScript& config, std::size_t position, Node& sceneNode,
                                         std::optional<int> dialValue = {});

}  // namespace vaultlark
