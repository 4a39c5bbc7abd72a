/*
 * Paints flowers with the chosen brush and compares their colours with the answer after each
 * stroke. The palette sets `brushColor_`, and a tap on a flower writes it into that flower's place
 * in `colors_`. Each stroke is also stored with the room, from where `wireFlowers` restores the
 * paint.
 */
#include "rooms/games/FlowerLock.h"

#include <fmt/core.h>

#include "engine/ItemPictures.h"
#include "engine/MainScene.h"
#include "engine/locks/LockRules.h"
#include "stage/widgets/ImageView.h"

namespace vaultlark {
namespace {

constexpr char kAnswer[] = "3412";

}  // namespace

FlowerLock::FlowerLock(Opening opening)
    : MiniGame(std::move(opening)),
      palette_(want<Widget>(&root(), "colors_panel")),
      panel_(want<Widget>(&root(), "game_panel")) {}

void FlowerLock::start() {
    if (palette_) wireBrushes();
    if (panel_) wireFlowers();
    // Comes last, because `wireFlowers` is what fills `colors_`.
    room().setTempPWD(colors_);
}

void FlowerLock::wireBrushes() {
    int color = 0;
    for (Node* child : palette_->children()) {
        auto* button = dynamic_cast<Widget*>(child);
        // Each button captures its own number, counted from 1 in the order of the children.
        onTap(button, [this, button, color = ++color] { onBrushButtonTouched(*button, color); });
    }
}

void FlowerLock::wireFlowers() {
    const std::string remembered = room().rememberedInput(name());
    panel_->setTouchEnabled(true);
    for (std::size_t i = 0; i < panel_->children().size(); ++i) {
        auto* area = dynamic_cast<Widget*>(panel_->children()[i].get());
        // The child's index later serves as its place in `colors_`, so the flowers must come
        // before any child that is skipped here.
        if (!area || area->name() == "code_btn_confirm") continue;
        const int color = valueAt(remembered, colors_.size());
        colors_ += digitOf(color);
        showFlower(i, color);
        area->setTouchEnabled(true);
        onTap(area, [this, i] { onFlowerTouched(i); });
    }
}

void FlowerLock::showFlower(std::size_t flower, int color) {
    if (auto* view = find<ImageView>(&root(), fmt::format("flower_{}", flower))) {
        // Flower 2 in colour 3 shows "s03_3_p02_flower2_3.png".
        view->setPicture(itemPicture(fmt::format("s03_3_p02_flower{}_{}.png", flower, color)));
    }
}

// The chosen colour shows as a disabled button.
void FlowerLock::onBrushButtonTouched(Widget& button, int color) {
    if (selectBrushBtn_) selectBrushBtn_->setEnabled(true);
    button.setEnabled(false);
    selectBrushBtn_ = &button;
    brushColor_ = color;
}

void FlowerLock::onFlowerTouched(std::size_t flower) {
    showFlower(flower, brushColor_);
    if (flower >= colors_.size()) return;
    colors_[flower] = digitOf(brushColor_);
    room().setTempPWD(colors_);
    room().rememberInput(name(), colors_);
    // One digit per flower, in order: painting flower 3 with colour 2 turns "3410" into "3412",
    // which opens the lock.
    if (colors_ != kAnswer) return;
    panel_->setTouchEnabled(false);
    runScriptOf(*panel_);
}

}  // namespace vaultlark
