// The rules of the fish game, on a hexagon of 37 fish of five types. One tap selects a shoal of one type, and
// a tap on a fish beside it turns the shoal into that type. Eight such clicks must make every fish of type 3.
#pragma once

#include <cstddef>
#include <vector>

namespace vaultlark {

class FishBoard {
public:
    struct Fish {
        // Neighbours in a row are two columns apart. Row 0 is at the bottom.
        int column;
        int row;
        int type;
        bool selected = false;
    };
    enum class Outcome { GoesOn, Won, Lost };

    static constexpr int kClicks = 8;

    FishBoard();

    Outcome tap(std::size_t index);

    // Row by row, from the left.
    const std::vector<Fish>& fish() const { return fish_; }
    int clicksLeft() const { return clicksLeft_; }

private:
    void selectShoalOf(Fish& fish);
    void findNeighborFish(Fish& fish);

    std::vector<Fish> fish_;
    int clicksLeft_ = kClicks;
};

}  // namespace vaultlark
