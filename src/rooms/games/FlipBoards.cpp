/*
 * Keeps one character per board in `faces_` and compares the whole string with the pattern after
 * each turn. A tap starts the turning action, whose callback flips the character and the picture,
 * and the test follows as the last step of the same sequence. The room's copy is renewed at each
 * flip.
 */
#include "rooms/games/FlipBoards.h"

#include "engine/MainScene.h"
#include "rooms/games/TurnOver.h"
#include "stage/widgets/ImageView.h"
#include "stage/widgets/Layout.h"

namespace vaultlark {
namespace {

constexpr std::string_view kPattern = "10010101";
constexpr int kBoardCount = kPattern.size();

}  // namespace

FlipBoards::FlipBoards(Opening opening)
    : MiniGame(std::move(opening)),
      faces_(kBoardCount, '0'),
      panel_(need<Layout>(&root(), "game_panel")),
      backs_(needEach<ImageView>(panel_, "s02_p04_board_back_", kBoardCount)),
      boards_(wantEach<ImageView>(want<Layout>(&root(), "board_panel"), "s02_p04_board_", kBoardCount)) {}

void FlipBoards::start() {
    room().setTempPWD(faces_);
    for (int i = 0; i < kBoardCount; ++i) onTap(backs_[i], [this, i] { onFlipBoardTouched(i); });
}

void FlipBoards::onFlipBoardTouched(int board) {
    // Runs after the flip in the sequence, so the string already holds this board's new face.
    const auto onFlipBoardTurned = [this] {
        if (faces_ == kPattern) runScriptOf(*panel_);
    };
    backs_[board]->runAction(act::sequence(
        {turnOver([this, board] { onFlipBoardHalfTurned(board); }), act::call(onFlipBoardTurned)}));
    if (ImageView* face = boards_[board]) face->runAction(turnOver([] {}));
}

void FlipBoards::onFlipBoardHalfTurned(int board) {
    const bool showsBack = faces_[board] == '0';
    faces_[board] = showsBack ? '1' : '0';
    // A "1" means that the back picture is visible, a "0" that it is fully transparent.
    backs_[board]->setOpacity(showsBack ? 255 : 0);
    room().setTempPWD(faces_);
}

}  // namespace vaultlark
