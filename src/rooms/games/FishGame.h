// The fish game on screen: the board, the dots that count the clicks left, and the reset button.
#pragma once

#include "rooms/games/FishBoard.h"
#include "rooms/games/MiniGame.h"

namespace vaultlark {

class Button;
class FishBlock;
class Layout;

class FishGame : public MiniGame {
public:
    explicit FishGame(Opening opening);

private:
    void start() override;
    void addFish(std::size_t index);
    void setFishGameClickTime(int count);
    // Starts the board over.
    void fish_game();
    void onFishTouched(std::size_t index);
    void showBoard();

    FishBoard board_;
    Layout* container_;
    Layout* gamePanel_;
    Button* resetButton_;
    // May belong to the scene below the pop-up.
    RefPtr<Node> lifePanel_;
    std::vector<FishBlock*> blocks_;
};

}  // namespace vaultlark
