/*
 * Builds the board from a text map and decides what a tap does. A tap either selects a shoal by
 * flood fill, or recolours the selected shoal and then tests for a win. The selection lives in the
 * `selected` flags of the fish themselves, so one tap prepares the next.
 */
#include "rooms/games/FishBoard.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace vaultlark {
namespace {

using Fish = FishBoard::Fish;

// The bottom row comes first.
// clang-format off
constexpr std::string_view kLayout[] = {
    "   1 4 2 1   ",
    "  3 4 3 3 1  ",
    " 5 3 1 4 4 2 ",
    "5 4 3 5 1 2 2",
    " 1 2 5 1 3 3 ",
    "  3 1 3 3 2  ",
    "   3 2 4 5   ",
};
// clang-format on
constexpr int kWinningType = 3;

bool areNeighbours(const Fish& a, const Fish& b) {
    const int rows = std::abs(a.row - b.row);
    // Slanting neighbours differ by one row and one column, level ones by two columns, so both
    // sums are 2. The row limit keeps out a fish two rows straight above.
    return rows <= 1 && std::abs(a.column - b.column) + rows == 2;
}

}  // namespace

FishBoard::FishBoard() {
    for (int row = 0; row < std::ssize(kLayout); ++row) {
        for (int column = 0; column < std::ssize(kLayout[row]); ++column) {
            if (const char type = kLayout[row][column]; type != ' ')
                fish_.push_back({column, row, type - '0'});
        }
    }
}

FishBoard::Outcome FishBoard::tap(std::size_t index) {
    Fish& tapped = fish_[index];
    // A tap on the shoal itself lets go of it, for free.
    if (!tapped.selected) {
        const auto touchesShoal = [&](const Fish& fish) {
            return fish.selected && areNeighbours(fish, tapped);
        };
        if (std::ranges::none_of(fish_, touchesShoal)) {
            selectShoalOf(tapped);
            return Outcome::GoesOn;
        }
        // Only a tap beside the shoal gets here, so selecting costs nothing.
        --clicksLeft_;
    }
    for (Fish& fish : fish_) {
        if (fish.selected) fish.type = tapped.type;
        fish.selected = false;
    }
    // Tested before the clicks, so that the last click can still win.
    if (std::ranges::all_of(fish_, [](const Fish& fish) { return fish.type == kWinningType; }))
        return Outcome::Won;
    return clicksLeft_ == 0 ? Outcome::Lost : Outcome::GoesOn;
}

void FishBoard::selectShoalOf(Fish& fish) {
    for (Fish& other : fish_) other.selected = false;
    findNeighborFish(fish);
}

void FishBoard::findNeighborFish(Fish& fish) {
    // Marked before the recursion, or two neighbours would call each other without end.
    fish.selected = true;
    for (Fish& other : fish_) {
        if (!other.selected && other.type == fish.type && areNeighbours(fish, other)) findNeighborFish(other);
    }
}

}  // namespace vaultlark
