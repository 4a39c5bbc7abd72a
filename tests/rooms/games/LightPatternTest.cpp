/*
 * Checks the table of steps that a light runs through, then a light on screen that follows it.
 */
#include "rooms/games/LightPattern.h"

#include <gmock/gmock.h>

#include "support/standin/StandInPlayer.h"

namespace vaultlark::standin {
namespace {

TEST(LightPattern, HaltsOnFiveCellsInARound) {
    const std::vector<LightStep> steps = lightPatternSteps();
    ASSERT_EQ(steps.size(), 496);
    // Each pair is the step at which a halt begins and the cell it rests on. A halt lasts 40
    // steps, five dark and five lit in turn: at cell 4, steps 29 to 33 are dark and 34 to 38 lit.
    for (const auto& [first, cell] : {std::pair{29, 4}, {132, 60}, {216, 65}, {300, 16}, {394, 66}}) {
        for (int i = 0; i < 40; ++i) {
            EXPECT_EQ(steps[first + i].cell, cell);
            EXPECT_EQ(steps[first + i].isLit, i % 10 >= 5);
        }
        EXPECT_NE(steps[first + 40].cell, cell);
    }
}

TEST(LightPattern, RunsFromTheCornerAtEveryOpeningAndRepeats) {
    constexpr int kFramesPerStep = 2;
    StandInPlayer player("Casino");
    player.enter().openGame("s00_p03_2").wait(1);
    player.returnToBoard().openGame("s00_p03_2");
    const Node& light = player.node("s00_p03_2_light");
    EXPECT_EQ(light.position(), (Vec2{316, 813}));
    // 32 steps end in the dark start of the halt at cell 4, and 496 more run through the whole
    // table and back to the same point.
    for (const int steps : {32, 496}) {
        player.step(steps * kFramesPerStep);
        EXPECT_EQ(light.position(), (Vec2{316, 1025}));
        EXPECT_EQ(light.opacity(), 0);
    }
}

}  // namespace
}  // namespace vaultlark::standin
