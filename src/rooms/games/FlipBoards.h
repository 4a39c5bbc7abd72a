// Eight boards that turn over when tapped, until their faces form one pattern. The faces are the room's
// `TempPWD`, a "0" or a "1" for each board.
#pragma once

#include "rooms/games/MiniGame.h"

namespace vaultlark {

class ImageView;
class Layout;

class FlipBoards : public MiniGame {
public:
    explicit FlipBoards(Opening opening);

private:
    void start() override;
    void onFlipBoardTouched(int board);
    void onFlipBoardHalfTurned(int board);

    std::string faces_;
    Layout* panel_;
    std::vector<ImageView*> backs_;
    std::vector<ImageView*> boards_;
};

}  // namespace vaultlark
