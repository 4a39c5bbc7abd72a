// A lock whose digits, 0 to 4, show as the axes of a radar chart. They are the room's `TempPWD`, and are
// remembered from one opening to the next.
#pragma once

#include "rooms/games/MiniGame.h"

namespace vaultlark {

class DrawNode;
class Widget;

// The chart's corners, from its centre: one for each digit, clockwise from straight up.
std::vector<Vec2> radarCorners(std::string_view digits);

class RadarLock : public MiniGame {
public:
    explicit RadarLock(Opening opening);

private:
    void start() override;
    void onRadarButtonTouched(std::size_t axis);
    void drawAPolygon();

    Widget* panel_;
    Widget* buttonPanel_;
    DrawNode* drawNode_ = nullptr;
    std::string digits_;
};

}  // namespace vaultlark
