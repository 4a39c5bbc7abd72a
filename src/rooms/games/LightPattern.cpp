/*
 * Works out the whole pattern beforehand as a list of equal time steps, then plays it in a loop
 * from a timer. Each run adds its laps cell by cell, with blinks as repeated steps on one cell.
 * The timer only reads the next step and places the light, so all timing lies in the length of the
 * list.
 */
#include "rooms/games/LightPattern.h"

#include <array>

#include "stage/widgets/ImageView.h"

namespace vaultlark {
namespace {

// Clockwise from the bottom left corner.
constexpr std::array kBorder{0,  1,  2,  3,  4,  5,  6,  16, 26, 36, 46, 56,
                             66, 65, 64, 63, 62, 61, 60, 50, 40, 30, 20, 10};

// Whole laps from cell 0 back to cell 0, with a halt on one cell of the last lap.
struct Run {
    int laps;
    int haltCell;
};
constexpr int kNoHalt = -1;
// Twelve laps of 24 cells, five halts of 40 steps and eight closing steps make 496 steps, about 33
// seconds a round.
constexpr Run kRuns[] = {{2, 4},  {2, 60}, {2, 65},      {1, kNoHalt},
                         {1, 16}, {2, 66}, {1, kNoHalt}, {1, kNoHalt}};

constexpr int kBlinks = 4;
constexpr int kHalfBlinkSteps = 5;
constexpr float kStepSeconds = 1.0F / 15;
constexpr Vec2 kBoardOrigin{316, 813};
constexpr float kCellPitch = 53;

void addBlinks(std::vector<LightStep>& steps, int cell) {
    for (int blink = 0; blink < kBlinks; ++blink) {
        // Dark comes first, since the lap has just lit this cell. Four blinks of five dark and
        // five lit steps last 40 steps.
        steps.insert(steps.end(), kHalfBlinkSteps, {cell, false});
        steps.insert(steps.end(), kHalfBlinkSteps, {cell, true});
    }
}

void addLap(std::vector<LightStep>& steps, int haltCell) {
    for (const int cell : kBorder) {
        steps.push_back({cell, true});
        if (cell == haltCell) addBlinks(steps, cell);
    }
}

}  // namespace

std::vector<LightStep> lightPatternSteps() {
    std::vector<LightStep> steps;
    for (const auto& [laps, haltCell] : kRuns) {
        // Earlier laps of a run pass the halt cell without stopping.
        for (int lap = 1; lap <= laps; ++lap) addLap(steps, lap == laps ? haltCell : kNoHalt);
        // The border list ends on cell 10, so this step brings the light back to cell 0.
        steps.push_back({kBorder.front(), true});
    }
    return steps;
}

LightPattern::LightPattern(Opening opening)
    : MiniGame(std::move(opening)), light_(need<ImageView>(&root(), "s00_p03_2_light")) {}

void LightPattern::start() {
    light_->setPosition(kBoardOrigin);
    light_->schedule("s00_p03_2_timer", kStepSeconds, [this] { stepLightPattern(); });
}

void LightPattern::stepLightPattern() {
    const auto [cell, isLit] = steps_[nextStep_];
    nextStep_ = (nextStep_ + 1) % steps_.size();
    // Cell 26 is column 2, row 6, which puts the light at (422, 1131).
    const int column = cell / 10;
    const int row = cell % 10;
    light_->setOpacity(isLit ? 255 : 0);
    light_->setPosition(kBoardOrigin +
                        Vec2{static_cast<float>(column), static_cast<float>(row)} * kCellPitch);
}

}  // namespace vaultlark
