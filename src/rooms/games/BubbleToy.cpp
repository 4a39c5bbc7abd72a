/*
 * Throws every circle in the tank about at each press and lets it sink again. The press enters the
 * button's digit, blownCurve picks a random curve from the jet and the circle's quarter of the
 * tank, and blow runs the curve and then the descent. Circles normally come to rest on the floor
 * below the curve's end. When the press completes the answer and the room has the requirement,
 * those with a place on a peg go there instead, and the tank's script runs after a delay.
 */
#include "rooms/games/BubbleToy.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/MainScene.h"
#include "engine/locks/LockRules.h"
#include "stage/actions/Actions.h"
#include "stage/render/Particles.h"
#include "stage/services/Device.h"
#include "stage/widgets/Button.h"
#include "stage/widgets/ImageView.h"
#include "stage/widgets/Layout.h"

namespace vaultlark {
namespace {

constexpr char kAnswer[] = "010011";
constexpr char kRequirement[] = "p_s03_p04";
constexpr int kButtons = 2;

constexpr float kBlownUnitsPerSecond = 300;
constexpr float kSinkingUnitsPerSecond = 180;
constexpr float kLongThrow = 400;
constexpr float kMediumThrow = 300;
constexpr float kSmallScatter = 78;
constexpr float kScatter = 150;
constexpr float kWideScatter = 200;
constexpr float kRightJetInset = 100;
constexpr Vec2 kEddy{100, 100};

struct Peg {
    Vec2 foot;
    int circles;
};
// One for each group of circles.
constexpr Peg kPegs[] = {{{177, 475}, 7}, {{466, 475}, 1}, {{178, 203}, 5}, {{466, 208}, 3}};
constexpr float kPegPitch = 15;

// A whole number from 0 up to, but not including, the limit.
float below(float limit) {
    // The test keeps the modulo from dividing by zero. A limit of 78 gives 0 to 77.
    return limit < 1 ? 0 : static_cast<float>(randomNumber() % static_cast<std::uint32_t>(limit));
}

// Drawn into the jet, and thrown across the tank.
BubbleCurve thrown(Vec2 from, Vec2 end, float jetX) {
    // Both control points lie on the jet's vertical line, at the heights of start and end, and so
    // pull the curve towards the jet.
    return {end, {jetX, from.y}, {jetX, end.y}};
}

BubbleCurve drifting(Vec2 from, Vec2 end) {
    // Control points on the two ends make the curve a straight line.
    return {end, from, end};
}

float sunkFrom(float y) {
    // From a height of 600 this gives 51 to 200; from 400 or less it gives the floor.
    return std::max(0.0F, y - kLongThrow - below(kScatter));
}

// On the jet's own side a circle flies far to the right, up to the top if it was low, and stops at
// the wall. On the far side it sinks if it was high and curls upwards a little if it was low.
BubbleCurve byLeftJet(Vec2 from, Size tank, bool isLeft, bool isLow) {
    const auto rightBy = [&](float distance) { return std::min(tank.width, from.x + distance); };
    if (isLeft && isLow) {
        return thrown(from, {rightBy(kMediumThrow + below(kScatter)), tank.height - below(kSmallScatter)}, 0);
    }
    if (isLeft) {
        const float x = rightBy(kLongThrow + below(kScatter));
        return thrown(from, {x, std::min(tank.height, from.y + below(kSmallScatter))}, 0);
    }
    if (!isLow) return drifting(from, {rightBy(below(kSmallScatter)), sunkFrom(from.y)});
    const Vec2 end = from + Vec2{-below(kScatter), below(kScatter)};
    return {end, from, end - kEddy};
}

// Largely mirrors byLeftJet, but a low circle on the far side rises in a straight line, and the
// jet's line lies 100 units inside the wall.
BubbleCurve byRightJet(Vec2 from, Size tank, bool isLeft, bool isLow) {
    const auto leftBy = [&](float distance) { return std::max(0.0F, from.x - distance); };
    if (isLeft && isLow) return drifting(from, from + Vec2{below(kScatter), below(kScatter)});
    if (isLeft) return drifting(from, {leftBy(below(kSmallScatter)), sunkFrom(from.y)});
    const float x = leftBy((isLow ? kMediumThrow : kLongThrow) + below(kScatter));
    const float y =
        isLow ? tank.height - below(kWideScatter) : std::min(tank.height, from.y + below(kSmallScatter));
    return thrown(from, {x, y}, tank.width - kRightJetInset);
}

// Gives the seconds of the descent.
float blow(Node& circle, const BubbleCurve& curve, Vec2 rest) {
    // Timed by the straight distance, not by the length of the curve: 450 units take 1.5 seconds.
    const float blownSeconds = (curve.end - circle.position()).length() / kBlownUnitsPerSecond;
    const float sinkingSeconds = (rest - curve.end).length() / kSinkingUnitsPerSecond;
    // A circle that is still under way is caught where it is and blown on from there.
    circle.stopAllActions();
    circle.runAction(act::sequence({act::bezierTo(blownSeconds, curve.control1, curve.control2, curve.end),
                                    act::moveTo(sinkingSeconds, rest)}));
    return sinkingSeconds;
}

}  // namespace

BubbleCurve blownCurve(Vec2 from, Size tank, Jet jet) {
    // A circle outside the tank has no quarter, so it is sent to a random point inside, with both
    // control points at the origin.
    if (!Rect{{}, tank}.contains(from)) return {{below(tank.width), below(tank.height)}};
    const bool isLeft = from.x < tank.center().x;
    const bool isLow = from.y <= tank.center().y;
    return jet == Jet::Left ? byLeftJet(from, tank, isLeft, isLow) : byRightJet(from, tank, isLeft, isLow);
}

std::optional<Vec2> placeOnPeg(int group, int number) {
    const Peg& peg = kPegs[group];
    // Group 2 has five places: number 4 goes to (178, 263), and number 5 gets none.
    if (number >= peg.circles) return std::nullopt;
    return peg.foot + Vec2{0, kPegPitch * static_cast<float>(number)};
}

BubbleToy::BubbleToy(Opening opening)
    : MiniGame(std::move(opening)),
      tank_(need<Layout>(&root(), "game_panel")),
      buttons_(needEach<Button>(&root(), "s04_p04_1_button", kButtons)),
      bubbles_(wantEach<Particles>(&root(), "s04_p04_1_bubble_", kButtons)) {}

void BubbleToy::start() {
    room().setTempPWD("");
    for (int button = 0; button < kButtons; ++button)
        onTap(buttons_[button], [this, button] { onBubbleButton(button); });
}

void BubbleToy::onBubbleButton(int button) {
    if (Particles* bubbles = bubbles_[button]) bubbles->start();
    // enterDigit stands first so that the digit is entered even while the requirement is missing.
    const bool isSolved = enterDigit(button) && room().hasRequire(kRequirement);
    const float seconds = blowCircles(button == 0 ? Jet::Left : Jet::Right, isSolved);
    if (!isSolved) return;
    // A win counts even if the toy is put away meanwhile, so the room keeps the time and holds the pop-up,
    // which owns this object.
    const auto runNodePanelJson = [this, popup = RefPtr(&root())] { runScriptOf(*tank_); };
    room().runAction(act::after(seconds, runNodePanelJson));
}

// True when the digit completes the answer.
bool BubbleToy::enterDigit(int digit) {
    const std::string input = room().getTempPWD() + digitOf(digit);
    room().setTempPWD(isSequenceLost(input, kAnswer, 0) ? "" : input);
    return input == kAnswer;
}

float BubbleToy::blowCircles(Jet jet, bool ontoPegs) {
    float longest = 0;
    for (int group = 0; group < std::ssize(kPegs); ++group) {
        for (int number = 0;; ++number) {
            Node* circle = find<ImageView>(tank_, fmt::format("s04_p04_1_circle_{}_{}", group, number));
            // Circles must be numbered without gaps, since the first name that isn't found ends
            // the group.
            if (!circle) break;
            const BubbleCurve curve = blownCurve(circle->position(), tank_->contentSize(), jet);
            const std::optional<Vec2> peg = ontoPegs ? placeOnPeg(group, number) : std::nullopt;
            longest = std::max(longest, blow(*circle, curve, peg.value_or(Vec2{curve.end.x, 0})));
        }
    }
    return longest;
}

}  // namespace vaultlark
