// How the oldest rooms end: on a scene with a button for the store's review page and one for more games.
// Nothing here clears the room. That is left to a script of the scene, which leads on to the end scene.
#pragma once

#include <string>

#include "rooms/common/RoomSheet.h"

namespace vaultlark {

class MainScene;
class Node;

// Wires "btn_review" and "btn_moregame", which the scene file keeps hidden.
void wireReviewButtons(Node& scene);

// For `setupStaticVars`: each time the scene is shown, wires the two buttons and shows them a second later,
// together with the room's own button, if it names one.
void offerReviewOn(MainScene& room, const std::string& sceneName, const std::string& ownButton = {});

// Shows those of the nodes that the scene has.
void reveal(Node& scene, List<std::string_view> names);

}  // namespace vaultlark
