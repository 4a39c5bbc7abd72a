/*
 * Steers a holder with four buttons and plays the grab as a chain of timed actions. Each accepted
 * step goes through setS06_p09_moved(), which stores the grid, publishes the route as the room's
 * TempPWD and glides the holder. A grab decides its outcome at the start and carries it down, up
 * and home, to end in dropPrize() or releaseEmptyClaw(). Each stage starts the next from a
 * callback, and the mask stays on from the grab until the prize has fallen or the holder has
 * glided back to its starting cell.
 */
#include "rooms/games/ClawMachine.h"

#include <algorithm>

#include "engine/MainScene.h"
#include "engine/Windows.h"
#include "stage/actions/Actions.h"
#include "stage/widgets/Button.h"
#include "stage/widgets/Layout.h"

namespace vaultlark {
namespace {

constexpr int kGridSize = 4;
constexpr int kMoveCount = 4;
constexpr float kGlideSeconds = 0.5F;
constexpr float kSwapSeconds = 0.1F;
constexpr float kTravelSeconds = 2;
constexpr float kBottomPauseSeconds = 1.5F;
constexpr float kTopPauseSeconds = 0.5F;
constexpr float kReturnSecondsPerColumn = 1;
constexpr float kSwingSeconds = 0.2F;
constexpr float kSwingWidth = 20;
constexpr float kPrizeTumbleDegrees = 60;

// The x is read when the action is built, so the claw must not be moved sideways within the holder
// before it runs.
Action* travel(const Node& claw, float y) {
    return act::moveTo(kTravelSeconds, {claw.position().x, y});
}

Action* swing(float width) {
    return act::ease(Ease::BackInOut, act::moveBy(kSwingSeconds, {width, 0}));
}

}  // namespace

// The comparisons count as 0 or 1, so one move changes one coordinate by one. From column 0, row
// 1, Right leads to column 1 and adds "3", then Farther leads to row 0 and makes the route "32".
// Left at column 0 would give -1, and is refused before anything is changed.
bool ClawGrid::move(ClawMove move) {
    const int column = column_ + (move == ClawMove::Right) - (move == ClawMove::Left);
    const int row = row_ + (move == ClawMove::Nearer) - (move == ClawMove::Farther);
    if (std::min(column, row) < 0 || std::max(column, row) >= kGridSize) return false;
    column_ = column;
    row_ = row;
    route_ += std::to_string(static_cast<int>(move));
    return true;
}

// The initializers build on one another in the order of the fields: the panel yields the holder,
// whose parent yields the mask, and setup_ must come before the nodes that are looked up by its
// names.
ClawMachine::ClawMachine(Opening opening, const ClawSetup& setup)
    : MiniGame(std::move(opening)),
      setup_(setup),
      panel_(need<Layout>(&root(), "game_panel")),
      s06_p09_holder_(need<Layout>(panel_, "s06_p09_holder")),
      mask_(need<Layout>(s06_p09_holder_ ? s06_p09_holder_->parent() : nullptr, "s06_p09_mask")),
      moveButtons_(needEach<Button>(panel_, "s06_p09_button_", kMoveCount)),
      grabButton_(need<Button>(panel_, "s06_p09_button_confirm")),
      restingClaw_(need<ImageView>(s06_p09_holder_, "s06_p09_claw_0")),
      workingClaw_(need<ImageView>(s06_p09_holder_, "s06_p09_claw_1")),
      prize_(need<ImageView>(s06_p09_holder_, setup.prize.node)),
      companion_(setup.prize.companion.empty() ? nullptr
                                               : want<ImageView>(s06_p09_holder_, setup.prize.companion)),
      s03_p04_4_close_(setup.closeButton.empty() ? nullptr : find<Widget>(&root(), setup.closeButton)) {}

void ClawMachine::start() {
    for (int i = 0; i < kMoveCount; ++i) {
        // The button's index is cast to the move, so the numbers in the node names must keep to
        // the order of ClawMove.
        onTap(moveButtons_[i], [this, i] { onClawButtonTouched(static_cast<ClawMove>(i)); });
    }
    const auto onClawConfirmTouched = [this] { s06_p09_catch(); };
    onTap(grabButton_, onClawConfirmTouched);
    resetClawMachine();
}

void ClawMachine::resetClawMachine() {
    // A default grid has an empty route and stands at column 0, row 1, so this also clears TempPWD
    // and sends the holder one rowStep away from home.
    setS06_p09_moved({});
}

void ClawMachine::onClawButtonTouched(ClawMove move) {
    // The step is tried on a copy. A refused one starts no glide and publishes nothing.
    if (ClawGrid moved = s06_p09_moved_; moved.move(move)) setS06_p09_moved(moved);
}

void ClawMachine::setS06_p09_moved(const ClawGrid& grid) {
    s06_p09_moved_ = grid;
    const auto& [home, columnStep, rowStep] = setup_.grid;
    const Vec2 cell =
        home + columnStep * static_cast<float>(grid.column()) + rowStep * static_cast<float>(grid.row());
    const auto onClawHolderMoved = [this] { mask_->setTouchEnabled(false); };
    room().setTempPWD(grid.route());
    // The mask goes on before the glide and off at its end, so that a second tap can't start
    // another glide over the first.
    mask_->setTouchEnabled(true);
    s06_p09_holder_->runAction(
        act::sequence({act::moveTo(kGlideSeconds, cell), act::call(onClawHolderMoved)}));
}

bool ClawMachine::wouldCatch() const {
    const auto isHeld = [this](const char* key) { return room().hasRequire(key); };
    // The whole route is compared, so a detour that comes back to the same cell spoils it. An
    // empty list of requirements counts as met.
    return s06_p09_moved_.route() == setup_.answer && std::ranges::all_of(setup_.requirements, isHeld);
}

void ClawMachine::s06_p09_catch() {
    const bool caught = wouldCatch();
    mask_->setTouchEnabled(true);

    // Both claws run in step: fade 0.1, travel 2 and pause 1.5 seconds put each at the bottom
    // until 3.6. If the claw closes there, the two pictures swap in the same 0.1 second and rise
    // together. A change to one sequence's timing needs the same change in the other.
    std::vector<Action*> resting{act::fadeOut(kSwapSeconds)};
    std::vector<Action*> working{act::fadeIn(kSwapSeconds), travel(*workingClaw_, 0),
                                 act::delay(kBottomPauseSeconds)};
    if (caught) working.push_back(act::call([this] { showClawDoll(); }));
    if (setup_.closesAtBottom) {
        resting.insert(resting.end(), {travel(*restingClaw_, 0), act::delay(kBottomPauseSeconds),
                                       act::fadeIn(kSwapSeconds), travel(*restingClaw_, setup_.clawRestY)});
        working.push_back(act::fadeOut(kSwapSeconds));
    }
    // The working claw rises even when it has faded out, because its sequence leads on to
    // returnClawHolder() and its next grab has to start from the rest height.
    working.push_back(travel(*workingClaw_, setup_.clawRestY));
    working.push_back(act::after(kTopPauseSeconds, [this, caught] { returnClawHolder(caught); }));
    restingClaw_->runAction(act::sequence(resting));
    workingClaw_->runAction(act::sequence(working));
}

void ClawMachine::showClawDoll() {
    show(prize_);
    show(companion_);
}

void ClawMachine::returnClawHolder(bool caught) {
    hide(s03_p04_4_close_);
    // Only the column sets the time: from column 3 the way home takes 3 seconds.
    const float seconds = kReturnSecondsPerColumn * static_cast<float>(s06_p09_moved_.column());
    std::vector<Action*> steps{act::moveTo(seconds, setup_.grid.home)};
    // Each pair of swings cancels out, so the holder is at home again when the prize is let go.
    for (int i = 0; i < setup_.swings; ++i)
        steps.insert(steps.end(), {swing(kSwingWidth), swing(-kSwingWidth)});
    const auto onClawReturned = [this, caught] { caught ? dropPrize() : releaseEmptyClaw(); };
    steps.push_back(act::call(onClawReturned));
    s06_p09_holder_->runAction(act::sequence(steps));
}

void ClawMachine::dropPrize() {
    const float seconds = setup_.prize.dropSeconds;
    Action* fall =
        act::ease(Ease::CircleIn, act::moveTo(seconds, {prize_->position().x, setup_.prize.dropY}));
    Action* tumble = act::ease(Ease::CircleIn, act::rotateBy(seconds, kPrizeTumbleDegrees));
    const auto onClawCatchSucceeded = [this] {
        mask_->setTouchEnabled(false);
        const Node* machine = s06_p09_holder_->parent();
        room().runScriptOf(machine, machine->parent(), std::string(setup_.scriptScene));
    };
    // Fall and tumble last equally long, and the script waits for both.
    prize_->runAction(act::sequence({act::spawn({fall, tumble}), act::call(onClawCatchSucceeded)}));
}

void ClawMachine::releaseEmptyClaw() {
    const auto offerAnotherTry = [this] {
        resetClawMachine();
        show(s03_p04_4_close_);
    };
    restingClaw_->runAction(act::fadeIn(kSwapSeconds));
    // The reset waits for the fade. It empties the route, and its glide is what finally takes the
    // mask off.
    workingClaw_->runAction(act::sequence({act::fadeOut(kSwapSeconds), act::call(offerAnotherTry)}));
}

}  // namespace vaultlark
