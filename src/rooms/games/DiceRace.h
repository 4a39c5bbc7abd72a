// A race along a winding path. Six buttons move the car one to six tiles, each once in an attempt; a car that
// stops on a banana spins back to the start.
#pragma once

#include "rooms/games/MiniGame.h"

namespace vaultlark {

class Layout;
class Widget;

enum class JumpNode_Type { JumpEmpty, JumpRoad, JumpBanana, JumpStart, JumpChampion };

// What the car lands on, that many tiles from the start. The six buttons together reach the last tile.
JumpNode_Type raceTileAt(int index);

class DiceRace : public MiniGame {
public:
    explicit DiceRace(Opening opening);

private:
    void start() override;
    void layOutBoard();
    void onJumpButtonTouched(int button);
    void s02_p01_jump(int steps);
    void onJumpLanded();
    void skidBackToStart();
    void resetJumpGame();

    Layout* panel_;
    Layout* board_;
    // Covers the buttons while the car moves, and for good once it has won.
    Layout* mask_;
    std::vector<Widget*> buttons_;
    Node* car_ = nullptr;
    // Where the car is, or is going to land.
    int jumpIndex_ = 0;
};

}  // namespace vaultlark
