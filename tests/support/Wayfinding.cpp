/*
 * Plans a route through the scene files and the saved state of the room, then has the player tap
 * it. Everything that is open gets closed first, so that the search starts from the bare scene.
 * The search itself touches nothing in the game; only the finished list of nodes is tapped, and
 * the place reached is checked at the end.
 */
#include "support/Wayfinding.h"

#include <algorithm>
#include <deque>
#include <map>
#include <vector>

#include "engine/Windows.h"
#include "foundation/JsonValue.h"
#include "stage/loading/SceneLoader.h"
#include "stage/widgets/Layout.h"
#include "support/Player.h"

namespace vaultlark {
namespace {

struct Exit {
    std::string node;
    std::string place;
};

// A spot that names an item to give or to use is no free way. Each name under "required" must
// already hold in the room; an empty list passes.
bool isFreeToPass(const JsonValue& script, const MainScene& room) {
    if (script.objectForKey("item", false) || script.objectForKey("useitem", false)) return false;
    return std::ranges::all_of(script.objectForKey("required")->children(),
                               [&](const JsonValue* name) { return room.hasRequire(name->as_string()); });
}

// Read from the scene file and the saved game, without going there.
std::vector<Exit> exitsOf(const std::string& place, const MainScene& room) {
    Node* root = loadNode(sceneFileOf(place));
    // The file holds the scene's initial state, so the saved visibility is laid over it before
    // spots are judged as showing or not.
    for (const JsonValue* state : room.getStoredSceneInfos()->objectForKey(place)->children()) {
        show(find(root, state->getName()), state->as_bool());
    }
    std::vector<Exit> exits;
    for (const char* panelName : {"click_panel", "click_panel2"}) {
        const Node* panel = findChild(root, panelName);
        if (!panel) continue;
        for (const Node* spot : panel->children()) {
            const JsonValue* script = JsonValue::parse(spot->customProperty());
            if (!spot->isShowing() || !isFreeToPass(*script, room)) continue;
            // A spot with both keys gives two exits through the same node. Only the first name
            // under a key is used.
            for (const char* key : {"scene", "pop"}) {
                const JsonValue* target = script->objectForKey(key)->firstObject(false);
                if (target) exits.push_back({spot->name(), target->as_string()});
            }
        }
    }
    return exits;
}

// Searches breadth first, so the first arrival at the goal takes the fewest taps. If "door" leads
// from hall to study and "safe" from there to the goal, the result is "door", "safe". When start
// and goal are the same it is empty.
std::vector<std::string> tapsToReach(const std::string& goal, const std::string& from,
                                     const MainScene& room) {
    std::map<std::string, std::vector<std::string>> tapsTo{{from, {}}};
    for (std::deque<std::string> open{from}; !open.empty(); open.pop_front()) {
        // This reference outlives the `push_back` calls below, since growing a deque at its end
        // moves no elements; the front is removed only after the loop body.
        const std::string& place = open.front();
        if (place == goal) return tapsTo[place];
        for (const Exit& exit : exitsOf(place, room)) {
            // The first way to a place is as short as any later one, so later ones are dropped.
            // That also keeps doors that lead back from looping for ever.
            const auto [entry, isNew] = tapsTo.try_emplace(exit.place, tapsTo[place]);
            if (!isNew) continue;
            entry->second.push_back(exit.node);
            open.push_back(exit.place);
        }
    }
    throw PlayError("No open way leads from " + from + " to " + goal);
}

}  // namespace

void closeEverything(Player& player) {
    player.closePreview();
    // A reference, not a copy, so that its size follows the pop-ups as they close. One child
    // remaining means that none is left.
    const auto& open = player.room().getRoomNode()->children();
    while (open.size() > 1) {
        const std::size_t before = open.size();
        player.closePopup();
        // Without this check a pop-up that stays open would keep the loop running for ever.
        if (open.size() >= before) throw PlayError(player.top().name() + " doesn't close");
    }
}

void walkTo(Player& player, const std::string& scene) {
    closeEverything(player);
    // The whole route is worked out once, before the first tap.
    for (const std::string& node : tapsToReach(scene, player.currentScene(), player.room())) player.tap(node);
    if (player.currentScene() != scene)
        throw PlayError("The way to " + scene + " led to " + player.currentScene());
}

}  // namespace vaultlark
