// Plays a walkthrough by touch. Every failure is a `PlayError` that names the walkthrough's line.
#pragma once

#include <functional>

#include "support/Player.h"
#include "support/Walkthrough.h"

namespace vaultlark {

// Told of a step's commands by their index: of each just before it is played, and of the commands "hint" and
// "answer" once they are.
struct Onlooker {
    std::function<void(std::size_t command)> before{};
    std::function<void(std::size_t command)> photograph{};
};

// Whether the step's hint and answer are no longer on offer.
bool isSpent(const Player& player, const Walkthrough::Step& step);
void perform(Player& player, const Walkthrough::Command& command, Then then = Then::Settle);
// The step must be the one that the hints offer, every command must work, and it must spend its hint and
// answer.
void playStep(Player& player, const Walkthrough::Step& step, const Onlooker& onlooker = {});
// Finishes a step of which any part may have been done, by passing over the commands that no longer apply.
void redoStep(Player& player, const Walkthrough::Step& step);
// Taps through the closing dialog, up to the end scene.
void tapThroughEnding(Player& player);
// From the lobby to the end scene.
void playWholeRoom(Player& player, const std::string& room);

}  // namespace vaultlark
