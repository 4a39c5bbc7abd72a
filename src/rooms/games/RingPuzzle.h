// The ring puzzle: turn one of three rings until both its pieces lie on blocks, which clears them. Three
// levels are played in a row.
#pragma once

#include <cstdint>

#include "rooms/games/MiniGame.h"

namespace vaultlark {

class Button;
class ImageView;
class Layout;
class Widget;

class RingBoard {
public:
    static constexpr int kPositions = 24;
    static constexpr int kRings = 3;
    enum class Outcome { Nothing, BlocksCleared, LevelSolved };

    RingBoard();

    // Also puts the ring back to where it starts.
    void select(int ring);
    // One position clockwise.
    void turn();
    // Clears the blocks under the ring. A solved level is reported once.
    Outcome test();
    void nextLevel();
    void restoreBlocks();

    bool isFinished() const;
    bool hasBlock(int position) const { return (blockMask_ >> position & 1U) != 0; }

private:
    int ringLevel_ = 0;
    bool isLevelSolved_ = false;
    // Bit i stands for position i, counted clockwise.
    std::uint32_t ringMask_;
    std::uint32_t blockMask_;
};

class RingPuzzle : public MiniGame {
public:
    explicit RingPuzzle(Opening opening);

private:
    void start() override;
    void selectFirstRing();
    void onRingSelectTouched(int ring);
    void onRingTouched(ImageView& ring);
    void onRingTurned(ImageView& ring);
    void onRingLevelSolved(ImageView& ring);
    void onRingResetTouched();
    void drawBlocks();

    RingBoard board_;
    Widget* panel_;
    std::vector<Button*> selectButtons_;
    std::vector<ImageView*> rings_;
    Layout* blockPanel_;
    ImageView* gameRing_;
    Button* resetButton_;
};

}  // namespace vaultlark
