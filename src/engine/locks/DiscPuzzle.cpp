/*
 * Four discs are turned two at a time until the digits of their values read "0000". The
 * constructor puts the discs at their starting values and wires the touch areas; a tap steps both
 * values of a pair at once, passes the new digits to the room and restarts one timer. When that
 * timer runs out, checkSolution runs the panel's script, at most once.
 */
#include "engine/locks/DiscPuzzle.h"

#include <fmt/core.h>

#include "engine/MainScene.h"
#include "engine/Sound.h"
#include "engine/locks/LockRules.h"
#include "stage/actions/Actions.h"
#include "stage/widgets/Widget.h"

namespace vaultlark {
namespace {

constexpr float kFullTurn = 360;
constexpr float kTurnSeconds = 0.5F;
// Disc 0 has a single position and no pair names it, so it stays at zero.
constexpr std::array<int, DiscPuzzle::kDiscCount> kPositions{1, 6, 8, 12};
// The two discs that each touch area turns.
constexpr std::array<std::array<std::size_t, 2>, DiscPuzzle::kDiscCount> kPairs{
    {{1, 2}, {1, 2}, {2, 3}, {1, 3}}};
constexpr const char* kCheckTimer = "check_discs";

// Disc 2 at value 2 stands at 360 * 2 / 8 = 90 degrees.
float angleOf(std::size_t disc, int value) {
    return kFullTurn * static_cast<float>(value) / static_cast<float>(kPositions[disc]);
}

}  // namespace

DiscPuzzle::DiscPuzzle(MainScene& room, Node& game) : room_(room), game_(game) {
    for (std::size_t k = 0; k < kDiscCount; ++k) {
        if (Node* disc = discNode(k)) disc->setRotation(angleOf(k, values_[k]));
        auto* area = find<Widget>(&game_, fmt::format("click_round{}", k));
        if (area) area->setTouchEnabled(true);
        onTap(area, [this, k] { turnPair(k); });
    }
    room_.setTempPWD(input());
}

Node* DiscPuzzle::discNode(std::size_t disc) const {
    return find(&game_, fmt::format("click_img_round{}", disc));
}

std::string DiscPuzzle::input() const {
    std::string digits;
    for (const int value : values_) digits += digitOf(value);
    return digits;
}

// Only the latest tap is checked, once its discs have come to rest.
void DiscPuzzle::turnPair(std::size_t area) {
    for (const std::size_t disc : kPairs[area]) turn(disc);
    room_.setTempPWD(input());
    game_.unschedule(kCheckTimer);
    game_.scheduleOnce(kCheckTimer, kTurnSeconds, [this] { checkSolution(); });
}

void DiscPuzzle::turn(std::size_t disc) {
    values_[disc] = nextValue(values_[disc], kPositions[disc]);
    Node* node = discNode(disc);
    if (!node) return;
    // Zero is reached as a full turn, so disc 1 goes on from 300 to 360 degrees instead of aiming
    // back at 0.
    const float angle = values_[disc] == 0 ? kFullTurn : angleOf(disc, values_[disc]);
    // The target angle is absolute, so a turn cut short by the next tap loses no step.
    node->stopAllActions();
    node->runAction(act::sequence(
        {act::rotateTo(kTurnSeconds, angle), act::call([node, angle] { node->setRotation(angle); })}));
}

void DiscPuzzle::checkSolution() {
    if (solved_ || input() != "0000") return;
    solved_ = true;
    auto* panel = find<Widget>(&game_, "click_panel");
    if (panel) panel->setTouchEnabled(false);
    room_.runScriptOf(panel, &game_, kName);
    playSound(kSolvedSound);
}

}  // namespace vaultlark
