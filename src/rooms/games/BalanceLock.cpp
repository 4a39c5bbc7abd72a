/*
 * Moves a beam with a pan at each end and takes taps on the pans as digits. The feather's
 * visibility divides the two phases: while it is hidden, only the right pan reacts, and only to
 * the feather item in use; once it shows, each tap presses a pan and enters its digit. Moves after
 * the opening tilt go through swing, which shuts the pans off until the beam is done. The input is
 * copied to the room's temporary password, and completing the answer runs the panel's script.
 */
#include "rooms/games/BalanceLock.h"

#include <cmath>
#include <numbers>

#include "engine/MainScene.h"
#include "engine/Sound.h"
#include "stage/actions/Actions.h"
#include "stage/widgets/ImageView.h"
#include "stage/widgets/Layout.h"

namespace vaultlark {
namespace {

constexpr char kAnswer[] = "010011";
constexpr char kFeatherItem[] = "s00_p03_yumao_i.png";
constexpr char kFeatherLaid[] = "used_s00_p03_yumao_i";

constexpr float kLevelDegrees = 0;
constexpr float kLeftDownDegrees = -30;
constexpr float kRightDownDegrees = 30;
constexpr float kTiltSeconds = 0.5F;

// From the pivot to the right end of a beam that is turned clockwise by that much.
Vec2 armOf(const Node& beam, float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    // At -30 degrees this is about (0.87, 0.5) times half the width: the right end is up, and the
    // left end, its negative, is down.
    return Vec2{std::cos(radians), -std::sin(radians)} * (beam.contentSize().width / 2);
}

}  // namespace

BalanceLock::BalanceLock(Opening opening)
    : MiniGame(std::move(opening)),
      sequence_(kAnswer),
      panel_(need<Layout>(&root(), "game_panel")),
      pans_(needEach<Layout>(panel_, "balance_cheng", kPanCount)),
      beam_(need<ImageView>(panel_, "balance_ganzi")),
      feather_(need<ImageView>(panel_, "balance_yumao")) {}

void BalanceLock::start() {
    if (room().hasRequire(kFeatherLaid)) {
        feather_->setVisible(true);
    } else {
        tilt({kLeftDownDegrees});
    }
    room().setTempPWD("");
    for (const Pan pan : {kLeftPan, kRightPan}) onTap(pans_[pan], [this, pan] { onBalancePanTouched(pan); });
}

void BalanceLock::onBalancePanTouched(Pan pan) {
    if (feather_->isVisible()) {
        press(pan);
    } else if (pan == kRightPan && room().getUsingItemName() == kFeatherItem) {
        layFeather();
    }
}

void BalanceLock::layFeather() {
    swing({kLevelDegrees});
    room().deleteItem(kFeatherItem);
    room().getRequire(kFeatherLaid);
    feather_->setVisible(true);
    room().runScriptOf(pans_[kRightPan], &root(), name());
}

void BalanceLock::press(Pan pan) {
    // Ends level, so that the next press starts from the same pose.
    swing({pan == kLeftPan ? kLeftDownDegrees : kRightDownDegrees, kLevelDegrees});
    playSound(kPressSound);
    const bool solved = sequence_.enter(pan);
    room().setTempPWD(sequence_.input());
    if (!solved) return;
    panel_->setTouchEnabled(false);
    room().runScriptOf(panel_, &root(), name());
}

// Each angle becomes one step in three sequences of equal length, which keeps beam and pans
// together: {-30, 0} makes two steps of half a second. The callback hangs on the beam's sequence
// alone and so runs once.
void BalanceLock::tilt(const std::vector<float>& degrees, Callback then) {
    std::vector<Action*> left;
    std::vector<Action*> right;
    std::vector<Action*> beam;
    for (const float angle : degrees) {
        const Vec2 arm = armOf(*beam_, angle);
        left.push_back(act::ease(Ease::BackOut, act::moveTo(kTiltSeconds, beam_->position() - arm)));
        right.push_back(act::ease(Ease::BackOut, act::moveTo(kTiltSeconds, beam_->position() + arm)));
        beam.push_back(act::ease(Ease::BackOut, act::rotateTo(kTiltSeconds, angle)));
    }
    if (then) beam.push_back(act::call(std::move(then)));
    pans_[kLeftPan]->runAction(act::sequence(left));
    pans_[kRightPan]->runAction(act::sequence(right));
    beam_->runAction(act::sequence(beam));
}

void BalanceLock::swing(const std::vector<float>& degrees) {
    for (Layout* pan : pans_) pan->setEnabled(false);
    tilt(degrees, [this] { onBeamSettled(); });
}

void BalanceLock::onBeamSettled() {
    for (Layout* pan : pans_) pan->setEnabled(true);
}

}  // namespace vaultlark
