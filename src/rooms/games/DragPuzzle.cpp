/*
 * Shifts a picture by the opposite of each finger movement and keeps its position within fixed
 * bounds. The start of a touch records the point from which the first move is measured.
 */
#include "rooms/games/DragPuzzle.h"

#include <algorithm>

#include "rooms/common/RoomFrame.h"
#include "stage/widgets/Layout.h"

namespace vaultlark {
namespace {

constexpr Vec2 kLowest{310, 620};
constexpr Vec2 kHighest{700, 1000};

Vec2 withinReach(Vec2 place) {
    return {std::clamp(place.x, kLowest.x, kHighest.x), std::clamp(place.y, kLowest.y, kHighest.y)};
}

}  // namespace

DragPuzzle::DragPuzzle(Opening opening, LastPosRoom* finger)
    : MiniGame(std::move(opening)),
      finger_(*finger),
      touchArea_(need<Layout>(&root(), "s03_p05_1_drag_panel")),
      view_(need<Layout>(&root(), "s03_p05_1_drag")) {}

void DragPuzzle::start() {
    touchArea_->setTouchListener(
        [this](Widget& /*sender*/, const Touch& touch) { onDragPanelTouched(touch); });
}

void DragPuzzle::onDragPanelTouched(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) finger_.setLastPos(touch.position);
    if (touch.phase != TouchPhase::Moved) return;
    // A finger going from x 500 to 510 gives -10, so the view moves left. The point is stored even
    // when the view is stopped at a bound, so turning back moves it at once.
    const Vec2 step = finger_.getLastPos() - touch.position;
    finger_.setLastPos(touch.position);
    view_->setPosition(withinReach(view_->position() + step));
}

}  // namespace vaultlark
