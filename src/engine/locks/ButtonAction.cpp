/*
 * Turns a button's entries in the configuration lists into a target node and a new action, and
 * returns the two without running them. The action's code is tried first among those with a fixed
 * amount, then, if the button has a dial value, among those whose amount depends on it. An unknown
 * code gives no result.
 */
#include "engine/locks/ButtonAction.h"

#include <algorithm>

namespace vaultlark {
namespace {

Action* fixedAction(const std::string& code, float seconds, float amount) {
    if (code == "r") return act::rotateBy(seconds, amount);
    if (code == "rt") return act::rotateTo(seconds, amount);
    if (code == "s") return act::scaleTo(seconds, amount);
    // Clamped before the cast, as a float outside the range of the byte has no defined conversion:
    // 300 becomes 255 and -20 becomes 0.
    if (code == "a") return act::fadeTo(seconds, static_cast<std::uint8_t>(std::clamp(amount, 0.0F, 255.0F)));
    return nullptr;
}

// Places are those of the composed size, as in a timeline.
Action* dialAction(const std::string& code, float seconds, float amount, const Node& target) {
    // The shift applies to the configured amount alone: 120 with a shift of 15 ends at 135. The
    // other coordinate is the target's at the time of the press.
    if (code == "x") return act::moveTo(seconds, {amount + target.pinShift().x, target.position().y});
    if (code == "y") return act::moveTo(seconds, {target.position().x, amount + target.pinShift().y});
    if (code == "sx") return act::scaleTo(seconds, Vec2{amount, target.scale().y});
    if (code == "sy") return act::scaleTo(seconds, Vec2{target.scale().x, amount});
    return nullptr;
}

}  // namespace

std::optional<ButtonAction> buttonAction(const PanelScript& config, std::size_t position, Node& sceneNode,
                                         std::optional<int> dialValue) {
    const auto setting = [&](std::string_view list) -> const JsonValue& {
        return config.at(list, config.wrapped(list, position));
    };
    Node* target = find(&sceneNode, setting("btnactiontargets").as_string());
    if (!target) return {};
    const std::string code = setting("btnactions").as_string();
    const float seconds = setting("btnactiontimes").as_float();
    Action* action = fixedAction(code, seconds, setting("btnactionvalues").as_float());
    if (!action && dialValue) {
        // Indexed by the dial's value, not the button's position: a dial at 3 takes entry 3, so
        // the list holds an amount for each value.
        const float amount = config.at("btnactionvalues", static_cast<std::size_t>(*dialValue)).as_float();
        action = dialAction(code, seconds, amount, *target);
    }
    if (!action) return {};
    return ButtonAction{target, action};
}

}  // namespace vaultlark
