/*
 * Plays the ring puzzle on two layers: `RingBoard` keeps the rules in bit masks of 24 positions,
 * and `RingPuzzle` animates them. A tap turns the board at once and the picture over a fifth of a
 * second, after which the board is tested. Matching blocks are cleared and redrawn, and a solved
 * level fades its blocks, spins the large ring and then moves on to the next level or runs the
 * panel's script.
 */
#include "rooms/games/RingPuzzle.h"

#include <array>

#include "stage/actions/Actions.h"
#include "stage/widgets/Button.h"
#include "stage/widgets/Layout.h"

namespace vaultlark {
namespace {

// Level 0 has blocks at positions 0 and 12, level 1 at 9, 12, 15 and 21, and level 2 at 3, 6, 15
// and 21.
constexpr std::array<std::uint32_t, 3> kLevelBlocks{0x1001, 0x209200, 0x208048};
// The rings' pieces start at 6 and 18, at 3 and 9, and at 3 and 12. Turning keeps the gap between
// them, so the choice of ring matters: in level 1 the first ring can clear 9 and 21, but 12 and 15
// then fit no ring and need a reset.
constexpr std::array<std::uint32_t, RingBoard::kRings> kRingPieces{0x40040, 0x208, 0x1008};
constexpr std::uint32_t kAllPositions = (1U << RingBoard::kPositions) - 1;

constexpr float kFullTurnDegrees = 360;
constexpr float kStepDegrees = kFullTurnDegrees / RingBoard::kPositions;
constexpr float kStepSeconds = 0.2F;
constexpr float kBlocksInSeconds = 0.05F;
constexpr float kBlocksOutSeconds = 0.3F;
constexpr float kSpinDelaySeconds = 0.5F;
constexpr float kSpinSeconds = 1;

}  // namespace

RingBoard::RingBoard() : ringMask_(kRingPieces[0]), blockMask_(kLevelBlocks[0]) {}

void RingBoard::select(int ring) {
    ringMask_ = kRingPieces.at(ring);
}

void RingBoard::turn() {
    // Rotates within 24 bits: the right shift brings bit 23 round to bit 0, and the mask drops the
    // bit pushed past the end. Six turns take the first ring from 6 and 18 to 12 and 0, which
    // solves level 0.
    ringMask_ = (ringMask_ << 1 | ringMask_ >> (kPositions - 1)) & kAllPositions;
}

RingBoard::Outcome RingBoard::test() {
    // One piece beside the blocks is enough to fail, so a ring never clears a single block.
    if (isLevelSolved_ || (ringMask_ & ~blockMask_) != 0) return Outcome::Nothing;
    isLevelSolved_ = ringMask_ == blockMask_;
    if (isLevelSolved_) return Outcome::LevelSolved;
    // Both pieces are known to lie on blocks here, so the exclusive or can only remove blocks.
    blockMask_ ^= ringMask_;
    return Outcome::BlocksCleared;
}

void RingBoard::nextLevel() {
    ++ringLevel_;
    // Stays true after the last level, so that `test` reports nothing more.
    isLevelSolved_ = isFinished();
    restoreBlocks();
}

void RingBoard::restoreBlocks() {
    // The check also keeps `at` from throwing once the level number has passed the last one.
    if (!isFinished()) blockMask_ = kLevelBlocks.at(ringLevel_);
}

bool RingBoard::isFinished() const {
    return ringLevel_ >= std::ssize(kLevelBlocks);
}

RingPuzzle::RingPuzzle(Opening opening)
    : MiniGame(std::move(opening)),
      panel_(need<Widget>(&root(), "game_panel")),
      selectButtons_(needEach<Button>(panel_, "s09_p02_3_select_", RingBoard::kRings)),
      rings_(needEach<ImageView>(panel_, "s09_p02_3_ring_", RingBoard::kRings)),
      blockPanel_(need<Layout>(panel_, "s09_p02_3_block_panel")),
      gameRing_(need<ImageView>(panel_, "s09_p02_3_gamering")),
      resetButton_(want<Button>(panel_, "s09_p02_3_reset")) {}

void RingPuzzle::start() {
    for (int i = 0; i < RingBoard::kRings; ++i) {
        onTap(selectButtons_[i], [this, i] { onRingSelectTouched(i); });
        onTap(rings_[i], [this, i] { onRingTouched(*rings_[i]); });
    }
    onTap(resetButton_, [this] { onRingResetTouched(); });
    selectFirstRing();
    drawBlocks();
}

void RingPuzzle::selectFirstRing() {
    onRingSelectTouched(0);
}

void RingPuzzle::onRingSelectTouched(int ring) {
    board_.select(ring);
    for (int i = 0; i < RingBoard::kRings; ++i) {
        selectButtons_[i]->setEnabled(i != ring);
        rings_[i]->setVisible(i == ring);
        // A turn that ran on would leave the picture askew of the pieces.
        rings_[i]->stopAllActions();
        rings_[i]->setRotation(0);
    }
}

void RingPuzzle::onRingTouched(ImageView& ring) {
    board_.turn();
    ring.runAction(act::sequence(
        {act::rotateBy(kStepSeconds, kStepDegrees), act::call([this, &ring] { onRingTurned(ring); })}));
}

void RingPuzzle::onRingTurned(ImageView& ring) {
    const RingBoard::Outcome outcome = board_.test();
    if (outcome == RingBoard::Outcome::BlocksCleared) drawBlocks();
    if (outcome != RingBoard::Outcome::LevelSolved) return;

    blockPanel_->runAction(act::fadeOut(kBlocksOutSeconds));
    // The ring takes no touches for the 0.5 + 1 seconds until `onRingLevelSolved`, which enables
    // it again unless the game is finished.
    ring.setTouchEnabled(false);
    gameRing_->runAction(
        act::sequence({act::delay(kSpinDelaySeconds), act::rotateBy(kSpinSeconds, kFullTurnDegrees),
                       act::call([this, &ring] { onRingLevelSolved(ring); })}));
}

void RingPuzzle::onRingLevelSolved(ImageView& ring) {
    board_.nextLevel();
    if (board_.isFinished()) {
        runScriptOf(*panel_);
        return;
    }
    // The ring keeps its choice and its rotation into the next level, on the board as in the
    // picture.
    ring.setTouchEnabled(true);
    drawBlocks();
}

void RingPuzzle::onRingResetTouched() {
    if (board_.isFinished()) return;
    board_.restoreBlocks();
    drawBlocks();
}

void RingPuzzle::drawBlocks() {
    blockPanel_->removeAllChildren();
    // Also brings the panel back after a solved level has faded it out.
    blockPanel_->runAction(act::fadeIn(kBlocksInSeconds));
    for (int position = 0; position < RingBoard::kPositions; ++position) {
        if (!board_.hasBlock(position)) continue;
        auto* block = create<ImageView>(pictures().file("img/items/s09_p02_3_block.png"));
        block->setAnchor({0.5F, 0.5F});
        block->setPosition(blockPanel_->contentSize().center());
        // All blocks share the panel's centre and differ only in rotation, 15 degrees for each
        // position: position 6 is turned by 90.
        block->setRotation(static_cast<float>(position) * kStepDegrees);
        blockPanel_->addChild(block);
    }
}

}  // namespace vaultlark
