// Endless, silent fireworks: one rocket is in the air at a time, the next rises as it bursts, and a pause
// follows each round. The show ends when its scene or pop-up leaves.
#pragma once

#include <span>

#include "rooms/games/MiniGame.h"

namespace vaultlark {

class Layout;
class Particles;

// The rhythm, which all kinds of show share.
class FireworkShow : public MiniGame {
protected:
    FireworkShow(Opening opening, int rocketsPerRound);

    // Sends up the round's rocket of that number, by `fly`. If it doesn't, the show is over.
    virtual void launch(int number) = 0;
    void fly(Node& rocket, Vec2 from, Vec2 to, Callback arrived);

private:
    void start() override;
    // One step of the show: the next rocket, or the pause.
    void fireworks_func();
    void pause();

    const int rocketsPerRound_;
    int launched_ = 0;
};

// Places are in the coordinates of the scene's "item_panel".
struct FireworksSetup {
    struct Range {
        unsigned least;
        unsigned count;
    };

    Range x = {10, 750};
    float launchY = 490;
    Range burstY = {1000, 400};
    int rocketsPerRound = 4;
    float burstScale = 1;
    // Sprite frames that the bursts of a round show in turn.
    std::span<const char* const> letters = {};
};

// Rockets from random places.
class Fireworks : public FireworkShow {
public:
    Fireworks(Opening opening, const FireworksSetup& setup);

private:
    void launch(int number) override;
    void burstFirework(Vec2 place, int number);
    void showLetter(const char* frame, Vec2 place, float seconds);

    const FireworksSetup setup_;
    Layout* sky_;
};

// The pop-up's own rocket, "s02_fireup_high", on three fixed courses.
class CourseFireworks : public FireworkShow {
public:
    explicit CourseFireworks(Opening opening);

private:
    void launch(int number) override;

    Particles* rocket_;
};

// For `setupStaticVars`: starts a show each time an end scene is shown.
void showFireworksAtTheEnd(MainScene& room, const FireworksSetup& setup = {});

}  // namespace vaultlark
