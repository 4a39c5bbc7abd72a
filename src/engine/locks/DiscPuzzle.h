// The engine's own mini-game: four discs, turned in pairs, that all have to stand at zero.
#pragma once

#include <array>

#include "stage/scene/Node.h"

namespace vaultlark {

class MainScene;

class DiscPuzzle : public RefCounted {
public:
    static constexpr const char* kName = "fun_board";
    static constexpr std::size_t kDiscCount = 4;

    DiscPuzzle(MainScene& room, Node& game);

private:
    void turnPair(std::size_t area);
    void turn(std::size_t disc);
    Node* discNode(std::size_t disc) const;
    std::string input() const;
    void checkSolution();

    MainScene& room_;
    Node& game_;
    std::array<int, kDiscCount> values_{0, 1, 2, 3};
    bool solved_ = false;
};

}  // namespace vaultlark
