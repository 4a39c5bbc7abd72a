/*
 * Turns taps on the board into moves of chessmen and runs the room's script once each piece stands
 * on its target. A touch is turned into a cell, which either selects the piece there or sends the
 * selected one to it. Input is locked during the glide, and the check for the win follows on
 * arrival.
 */
#include "rooms/games/ChessPlacement.h"

#include <algorithm>
#include <cmath>

#include "engine/MainScene.h"
#include "stage/actions/Actions.h"
#include "stage/widgets/Widget.h"

namespace vaultlark {
namespace {

struct Journey {
    Vec2 start;
    Vec2 target;
};
// Start and target of each piece. The fourth and sixth trade places, (1, 4) and (3, 0), and a tap
// on an occupied cell selects instead of moving, so one of them has to step aside first.
constexpr Journey kJourneys[] = {{{4, 1}, {1, 2}}, {{3, 3}, {1, 0}}, {{2, 1}, {3, 4}},
                                 {{1, 4}, {3, 0}}, {{0, 2}, {3, 2}}, {{3, 0}, {1, 4}}};
constexpr float kCellWidth = 100;
constexpr float kMoveSeconds = 0.5F;

// The board's top and right edges take taps too, but begin no further cell.
float cellAt(float offset, float extent) {
    // On a board 500 wide, an offset of 250 gives cell 2, while 500 itself would give 5 and is
    // held to 4.
    return std::min(std::trunc(offset / kCellWidth), std::ceil(extent / kCellWidth) - 1);
}

}  // namespace

ChessPlacement::ChessPlacement(Opening opening)
    : MiniGame(std::move(opening)), board_(need<Widget>(&root(), "game_panel")) {
    for (Widget* sprite : needEach<Widget>(board_, "s05_p04_game_btn_", std::size(kJourneys))) {
        const Journey& journey = kJourneys[chessmen_.size()];
        // The journey is picked by the number of pieces so far, so the order of the sprites
        // decides who goes where. The vector doesn't grow after this, which keeps selectedChess_
        // valid as a pointer into it.
        chessmen_.push_back({sprite, journey.start, journey.target});
    }
}

void ChessPlacement::start() {
    board_->setTouchListener([this](Widget& board, const Touch& touch) {
        if (touch.phase != TouchPhase::Ended || room().getAnimating()) return;
        const Vec2 place = board.convertToNode(touch.position);
        const Size size = board.contentSize();
        onChessBoardTouched({cellAt(place.x, size.width), cellAt(place.y, size.height)});
    });
}

void ChessPlacement::onChessBoardTouched(Vec2 cell) {
    if (const auto tapped = std::ranges::find(chessmen_, cell, &ChessNode::pos); tapped != chessmen_.end()) {
        select(&*tapped);
    } else if (selectedChess_) {
        moveSelectedTo(cell);
    }
}

// The selection shows as a disabled button.
void ChessPlacement::select(ChessNode* chessman) {
    // With null, no piece matches, so all sprites are enabled again.
    selectedChess_ = chessman;
    for (const ChessNode& each : chessmen_) each.sprite->setEnabled(&each != chessman);
}

void ChessPlacement::moveSelectedTo(Vec2 cell) {
    const auto arrive = [this] {
        select(nullptr);
        chessMoved();
        room().unlockInput();
    };
    room().lockInput(root());
    // The logical cell changes at once and the sprite follows. The win is checked on arrival,
    // before input is unlocked.
    selectedChess_->pos = cell;
    selectedChess_->sprite->runAction(
        act::sequence({act::moveTo(kMoveSeconds, cell * kCellWidth), act::call(arrive)}));
}

void ChessPlacement::chessMoved() {
    if (!std::ranges::all_of(chessmen_, [](const ChessNode& each) { return each.pos == each.target; }))
        return;
    const Node* frame = board_->parent();
    room().runScriptOf(board_, frame ? frame->parent() : nullptr, name());
}

}  // namespace vaultlark
