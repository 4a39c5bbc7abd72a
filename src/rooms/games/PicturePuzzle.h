// A picture cut into three by three shuffled blocks. A dragged block trades slots with each one it comes
// near.
#pragma once

#include "rooms/games/MiniGame.h"

namespace vaultlark {

class Layout;

class PicturePuzzle : public MiniGame {
public:
    explicit PicturePuzzle(Opening opening);

private:
    // Slots are numbered column by column, from the bottom left.
    struct MiniGameBlock {
        Layout* view;
        int home;
        int slot;
    };

    void start() override;
    void createBlock(int home, int slot);
    Vec2 centreOf(int slot) const;
    void onPuzzleBlockTouched(MiniGameBlock& block, const Touch& touch);
    void drag(MiniGameBlock& block, Vec2 place);
    void drop(const MiniGameBlock& block);

    Layout* panel_;
    std::vector<MiniGameBlock> blocks_;
};

}  // namespace vaultlark
