/*
 * Draws a `FishBoard` and passes taps on to it. Block i shows fish i, so a tap has to carry no
 * more than an index. The board holds the state of play, and after a tap the blocks and dots are
 * drawn again from it. A lost board is replaced before that, and a won one runs the panel's script
 * afterwards.
 */
#include "rooms/games/FishGame.h"

#include <fmt/core.h>

#include "engine/MainScene.h"
#include "stage/widgets/Button.h"
#include "stage/widgets/Layout.h"

namespace vaultlark {
namespace {

constexpr Size kFishSize{100, 115};
constexpr Size kCellSize{50, 87};
constexpr Vec2 kFirstDot{15, 25};
constexpr Vec2 kDotStep{50, 0};

}  // namespace

// One fish on screen.
class FishBlock : public Layout {
public:
    explicit FishBlock(const FishBoard::Fish& fish) {
        setContentSize(kFishSize);
        // A column is half the distance between neighbours in a row: column 12 in row 3 stands at
        // (600, 261).
        setPosition({kCellSize.width * static_cast<float>(fish.column),
                     kCellSize.height * static_cast<float>(fish.row)});
        setTouchEnabled(true);
    }

    void changeState(const FishBoard::Fish& fish) {
        // The first number is the type less one, the second is 0 for a selected fish and 1 for any
        // other. A selected fish of type 3 shows "img/game_fish_2_0.png".
        setBackgroundPicture(
            pictures().frame(fmt::format("img/game_fish_{}_{:d}.png", fish.type - 1, !fish.selected)));
    }
};

FishGame::FishGame(Opening opening)
    : MiniGame(std::move(opening)),
      container_(need<Layout>(&root(), "fish_container")),
      gamePanel_(need<Layout>(container_, "game_panel")),
      resetButton_(want<Button>(container_, "reset_btn")),
      lifePanel_(want<Layout>(room().getRoomNode(), "life_panel")) {}

void FishGame::start() {
    container_->setTouchEnabled(true);
    const auto onFishResetTouched = [this] { fish_game(); };
    onTap(resetButton_, onFishResetTouched);
    gamePanel_->removeAllChildren();
    for (std::size_t i = 0; i < board_.fish().size(); ++i) addFish(i);
    fish_game();
}

void FishGame::addFish(std::size_t index) {
    FishBlock* block = blocks_.emplace_back(create<FishBlock>(board_.fish()[index]));
    onTap(block, [this, index] { onFishTouched(index); });
    gamePanel_->addChild(block);
}

// The blocks stay and only change their pictures: one of them may be in the middle of its tap.
void FishGame::fish_game() {
    board_ = {};
    // A win switches the panel off, so starting over has to switch it on again.
    gamePanel_->setTouchEnabled(true);
    showBoard();
}

void FishGame::onFishTouched(std::size_t index) {
    const FishBoard::Outcome outcome = board_.tap(index);
    outcome == FishBoard::Outcome::Lost ? fish_game() : showBoard();
    if (outcome != FishBoard::Outcome::Won) return;
    gamePanel_->setTouchEnabled(false);
    room().runScriptOf(gamePanel_, &root(), name(), blocks_[index]);
}

void FishGame::showBoard() {
    for (std::size_t i = 0; i < blocks_.size(); ++i) blocks_[i]->changeState(board_.fish()[i]);
    setFishGameClickTime(board_.clicksLeft());
}

void FishGame::setFishGameClickTime(int count) {
    // The dots are optional, and the game plays on without their panel.
    if (!lifePanel_) return;
    lifePanel_->removeAllChildren();
    for (int i = 0; i < FishBoard::kClicks; ++i) {
        // With five clicks left, dots 0 to 4 take picture 1 and dots 5 to 7 take picture 0.
        auto* dot = create<ImageView>(pictures().frame(fmt::format("img/game_fish_dot_{:d}.png", i < count)));
        dot->setAnchor({0, 0.5F});
        dot->setPosition(kFirstDot + kDotStep * static_cast<float>(i));
        lifePanel_->addChild(dot);
    }
}

}  // namespace vaultlark
