// Gets the test player from one scene of a room to another, by touch.
#pragma once

#include <string>

namespace vaultlark {

class Player;

// Closes the large picture and every pop-up.
void closeEverything(Player& player);
// Takes the shortest way through doors and close-ups that are open now and neither give nor take anything.
void walkTo(Player& player, const std::string& scene);

}  // namespace vaultlark
