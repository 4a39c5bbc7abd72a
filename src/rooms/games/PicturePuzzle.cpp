/*
 * Deals nine picture blocks out to shuffled slots and lets the player drag them home. Each block
 * carries two slot numbers, `home`, which is fixed, and `slot`, which changes when blocks trade
 * places. Dragging trades slot numbers as soon as blocks come close, while the dragged view itself
 * follows the finger; releasing it snaps it to its slot and checks for a win.
 */
#include "rooms/games/PicturePuzzle.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <numeric>

#include "engine/ItemPictures.h"
#include "engine/MainScene.h"
#include "rooms/games/Shuffle.h"
#include "stage/widgets/ImageView.h"
#include "stage/widgets/Layout.h"

namespace vaultlark {
namespace {

constexpr int kSide = 3;
constexpr int kSlotCount = kSide * kSide;
constexpr float kPictureWidth = 265;
constexpr float kShownWidth = 250;
constexpr float kSwapDistance = 127;

}  // namespace

PicturePuzzle::PicturePuzzle(Opening opening)
    : MiniGame(std::move(opening)), panel_(need<Layout>(&root(), "game_panel")) {}

void PicturePuzzle::start() {
    std::array<int, kSlotCount> slots{};
    std::iota(slots.begin(), slots.end(), 0);
    shuffle(slots);
    for (int row = 0; row < kSide; ++row) {
        for (int column = 0; column < kSide; ++column) {
            // Column first, as `centreOf` reads it: column 1, row 2 is home 5, which loads
            // `puzzle_a_12.png`.
            const int home = column * kSide + row;
            createBlock(home, slots[home]);
        }
    }
}

void PicturePuzzle::createBlock(int home, int slot) {
    const std::string blockName = fmt::format("{}{}", home / kSide, home % kSide);
    auto* picture = create<ImageView>(itemPicture(fmt::format("puzzle_a_{}.png", blockName)));
    picture->setAnchor({0, 0});

    auto* view = create<Layout>();
    view->setName(blockName);
    view->setContentSize({kPictureWidth, kPictureWidth});
    view->setAnchor({0.5F, 0.5F});
    view->setScale(kShownWidth / kPictureWidth);
    view->setPosition(centreOf(slot));
    view->addChild(picture);
    view->setTouchEnabled(true);
    // The index is taken before the block is appended, so it is the block's own. A captured
    // reference would dangle once `blocks_` grows and moves its elements.
    view->setTouchListener([this, index = blocks_.size()](Widget& /*sender*/, const Touch& touch) {
        onPuzzleBlockTouched(blocks_[index], touch);
    });
    panel_->addChild(view);
    blocks_.push_back({view, home, slot});
}

Vec2 PicturePuzzle::centreOf(int slot) const {
    // The middle of a third of the panel. Slot 5 is column 1, row 2, so it lies at 1.5 / 3 = 0.5
    // of the width and 2.5 / 3 = 0.83 of the height.
    const auto share = [](int place) { return (static_cast<float>(place) + 0.5F) / kSide; };
    const Size size = panel_->contentSize();
    return {share(slot / kSide) * size.width, share(slot % kSide) * size.height};
}

void PicturePuzzle::onPuzzleBlockTouched(MiniGameBlock& block, const Touch& touch) {
    if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled) {
        drop(block);
    } else if (touch.phase == TouchPhase::Moved && !room().getStopTouchMoveCheck()) {
        drag(block, panel_->convertToNode(touch.position));
    }
}

void PicturePuzzle::drag(MiniGameBlock& block, Vec2 place) {
    block.view->setPosition(place);
    MiniGameBlock* nearest = nullptr;
    float leastDistance = kSwapDistance;
    // Finds the closest other block whose centre is less than `kSwapDistance` from the finger. The
    // dragged block must be skipped, since it is at distance 0 and would win.
    for (MiniGameBlock& other : blocks_) {
        const float distance = (other.view->position() - place).length();
        if (&other == &block || distance >= leastDistance) continue;
        nearest = &other;
        leastDistance = distance;
    }
    if (!nearest) return;
    std::swap(nearest->slot, block.slot);
    // The neighbour goes to the slot that the dragged block has just given up, which is why the
    // numbers are swapped first.
    nearest->view->setPosition(centreOf(nearest->slot));
}

void PicturePuzzle::drop(const MiniGameBlock& block) {
    room().setStopTouchMoveCheck(false);
    block.view->setPosition(centreOf(block.slot));
    if (!std::ranges::all_of(blocks_, [](const MiniGameBlock& each) { return each.slot == each.home; }))
        return;
    panel_->setTouchEnabled(false);
    room().runScriptOf(panel_, &root(), name(), block.view);
}

}  // namespace vaultlark
