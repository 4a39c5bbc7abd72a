#include "rooms/games/DragPuzzle.h"

#include <algorithm>

#include "stage/widgets/Layout.h"

namespace vaultlark {
namespace {

constexpr Vec2 kLowest{310, 620};
constexpr Vec2 kHighest{700, 1000};

Vec2 withinReach(Vec2 place) {
    return {std::clamp(place.x, kLowest.x, kHighest.x), std::clamp(place.y, kLowest.y, kHighest.y)};
}

}  // namespace

DragPuzzle::DragPuzzle(Opening opening)
    : MiniGame(std::move(opening)),
      touchArea_(need<Layout>(&root(), "s03_p05_1_drag_panel")),
      view_(need<Layout>(&root(), "s03_p05_1_drag")) {}

void DragPuzzle::start() {
    touchArea_->setTouchListener(
        [this](Widget& /*sender*/, const Touch& touch) { onDragPanelTouched(touch); });
}

void DragPuzzle::onDragPanelTouched(const Touch& touch) {
    if (touch.phase != TouchPhase::Moved) return;
    view_->setPosition(withinReach(view_->position() + (touch.previous - touch.position)));
}

}  // namespace vaultlark
