/*
 * Builds a board of five by five cells with six lettered chessmen on it, and wins by tapping a
 * chessman's cell and then the cell it goes to. The tables of starts and targets share one index,
 * which also gives the letter and the button's number. Touches go to the board and not to the
 * chessmen, so a move is named by cells alone.
 */
#include "support/standin/games/ChessPlacement.h"

#include <fmt/core.h>

#include "support/Player.h"
#include "support/standin/Parts.h"

namespace vaultlark::standin {
namespace {

constexpr Vec2 kStarts[] = {{4, 1}, {3, 3}, {2, 1}, {1, 4}, {0, 2}, {3, 0}};
constexpr Vec2 kTargets[] = {{1, 2}, {1, 0}, {3, 4}, {3, 0}, {3, 2}, {1, 4}};
constexpr int kSide = 5;
constexpr Size kCell{100, 100};

// Cells are column and row, counted from 0 at the lower left: {2, 1} gives {250, 150} on the
// board.
Vec2 middleOfCell(Vec2 cell) {
    return cell * kCell.width + kCell.center();
}

Scenery build(SceneBuilder& /*files*/, const std::string& winScript) {
    Sketch board = sketch::layout("game_panel").at({125, 420}).size({500, 500}).touchable().custom(winScript);
    for (int row = 0; row < kSide; ++row) {
        for (int column = 0; column < kSide; ++column) {
            const Vec2 cell{static_cast<float>(column), static_cast<float>(row)};
            board.add(
                block("cell", (row + column) % 2 == 0 ? "#806040" : "#a08060", middleOfCell(cell), kCell));
        }
    }
    const auto letter = [](std::size_t i) { return std::string(1, static_cast<char>('A' + i)); };
    for (std::size_t i = 0; i < std::size(kTargets); ++i) {
        // Puts the letter in the cell's upper right corner, clear of the 70 by 70 chessman that
        // stands in the lower left one.
        board.add(label("target", letter(i), middleOfCell(kTargets[i]) + Vec2{35, 33}));
    }
    for (std::size_t i = 0; i < std::size(kStarts); ++i) {
        Sketch chessman =
            key(fmt::format("s05_p04_game_btn_{}", i), letter(i), kStarts[i] * kCell.width, {70, 70});
        // Without touch, a tap on a chessman reaches the board below it.
        board.add(chessman.with("anchor", "[0,0]").with("touch", "false"));
    }
    return {{panel("frame", {board}), instruction("Move each chessman to the cell with its letter.")}};
}

void win(Player& player) {
    const auto move = [&player](Vec2 from, Vec2 to) {
        tapChessCell(player, from);
        tapChessCell(player, to);
    };
    // Two of them stand on each other's targets, so the last one steps aside first.
    constexpr Vec2 kAside{0, 0};
    // The corner is in neither table, so it is free throughout. F leaves {3, 0} for D, and D
    // leaves {1, 4} for F's last move.
    move(kStarts[5], kAside);
    for (int i = 0; i < 5; ++i) move(kStarts[i], kTargets[i]);
    move(kAside, kTargets[5]);
}

}  // namespace

void tapChessCell(Player& player, Vec2 cell, Then then) {
    player.tapAt("game_panel", middleOfCell(cell), then);
}

Game chessPlacement() {
    return {.name = "s05_p04_game", .build = build, .win = win};
}

}  // namespace vaultlark::standin
