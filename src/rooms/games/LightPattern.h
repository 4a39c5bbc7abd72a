// A light that runs round the border of a seven by seven board and halts to blink on five cells, which are a
// clue. It takes no touches.
#pragma once

#include "rooms/games/MiniGame.h"

namespace vaultlark {

class ImageView;

struct LightStep {
    // The tens are the column, the units the row.
    int cell;
    bool isLit;
};

// One whole round of the pattern.
std::vector<LightStep> lightPatternSteps();

class LightPattern : public MiniGame {
public:
    explicit LightPattern(Opening opening);

private:
    void start() override;
    void stepLightPattern();

    ImageView* light_;
    const std::vector<LightStep> steps_ = lightPatternSteps();
    std::size_t nextStep_ = 0;
};

}  // namespace vaultlark
