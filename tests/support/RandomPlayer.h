// Plays without a plan and without waiting for anything to end. The same seed plays the same game.
#pragma once

#include <map>
#include <optional>
#include <random>

#include "support/Player.h"

namespace vaultlark {

class RandomPlayer {
public:
    // The player is in the room, by the lobby's road.
    RandomPlayer(Player& player, std::uint32_t seed);

    // Makes moves of every kind, and comes back whenever one leads out of the room. Throws a `PlayError` when
    // the input stays locked after the animations have ended, or when a fault is logged.
    void play(int moves);
    // Taps a node of the top-most scene or pop-up, but none that leads out of it, and lets some frames pass.
    void tapWithinTop();
    // Through the menu. The room is a new one afterwards, with nothing open.
    void goHomeAndComeBack();
    // Throws a `PlayError` when a node that was met on the way is still alive afterwards.
    void quitWithoutLeaks();

    // From 0 up to, but without, the limit.
    int below(std::size_t limit);

private:
    void makeMove();
    void tapInScene();
    void tapInInterface();
    void tapAnywhere();
    void tapTwice();
    void drag();
    void pressWhileTimePasses();
    void turnWheel();
    void shake();
    void useBag();
    void closePopup();
    void openTool();
    void leaveAtOnce();
    void awaitFreeInput();

    void pause();
    void tap(Vec2 world);
    bool tapIfInReach(std::string_view name);
    bool tapOneOf(const std::vector<Node*>& nodes);
    void tapWayHome();
    bool dismissPanel();
    void comeBack();
    void noteNodes();

    Vec2 pointWithin(Size size);
    // Where a node at or below the root takes a touch; any point of the screen if none does.
    Vec2 pointOn(Node* root);
    std::optional<Vec2> aimAtOneOf(std::vector<Node*> nodes);

    Player& player_;
    std::string roomName_;
    std::mt19937 random_;
    std::map<const Node*, WeakPtr<Node>> metNodes_;
};

}  // namespace vaultlark
