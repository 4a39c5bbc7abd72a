// Four flowers that are painted with a choice of colours. They keep their paint for as long as the room is
// open.
#pragma once

#include "rooms/games/MiniGame.h"

namespace vaultlark {

class Widget;

class FlowerLock : public MiniGame {
public:
    static constexpr char kName[] = "s03_3_p02";

    explicit FlowerLock(Opening opening);

private:
    void start() override;
    void wireBrushes();
    void wireFlowers();
    void showFlower(std::size_t flower, int color);
    void onBrushButtonTouched(Widget& button, int color);
    void onFlowerTouched(std::size_t flower);

    Widget* palette_;
    Widget* panel_;
    // Colours count from 1. The dry brush, 0, takes the paint off.
    int brushColor_ = 0;
    Widget* selectBrushBtn_ = nullptr;
    // A digit for each flower.
    std::string colors_;
};

}  // namespace vaultlark
