// Six chessmen, each of which belongs on a cell of its own. A tap selects one, and a tap on any empty cell
// moves it there.
#pragma once

#include "rooms/games/MiniGame.h"

namespace vaultlark {

class Widget;

class ChessPlacement : public MiniGame {
public:
    explicit ChessPlacement(Opening opening);

private:
    // Cells are whole columns and rows.
    struct ChessNode {
        // Only for its look: taps go to the board.
        Widget* sprite;
        Vec2 pos;
        Vec2 target;
    };

    void start() override;
    void onChessBoardTouched(Vec2 cell);
    void select(ChessNode* chessman);
    void moveSelectedTo(Vec2 cell);
    void chessMoved();

    Widget* board_;
    std::vector<ChessNode> chessmen_;
    ChessNode* selectedChess_ = nullptr;
};

}  // namespace vaultlark
