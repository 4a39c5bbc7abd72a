// A water toy whose two buttons blow rings about. After the right presses the rings land on their pegs.
#pragma once

#include <optional>

#include "rooms/games/MiniGame.h"

namespace vaultlark {

class Button;
class Layout;
class Particles;

// Button 0 and button 1.
enum class Jet { Left, Right };

struct BubbleCurve {
    Vec2 end;
    Vec2 control1 = {};
    Vec2 control2 = {};
};

// The random way on which the jet blows a circle, which depends on the quarter of the tank that it is in.
BubbleCurve blownCurve(Vec2 from, Size tank, Jet jet);
// None for a circle that the solved toy has no room for.
std::optional<Vec2> placeOnPeg(int group, int number);

class BubbleToy : public MiniGame {
public:
    explicit BubbleToy(Opening opening);

private:
    void start() override;
    void onBubbleButton(int button);
    bool enterDigit(int digit);
    // Gives the seconds of the longest descent.
    float blowCircles(Jet jet, bool ontoPegs);

    Layout* tank_;
    std::vector<Button*> buttons_;
    std::vector<Particles*> bubbles_;
};

}  // namespace vaultlark
