/*
 * Three locks whose presses start actions or animations, during which the room's input is locked.
 * Each setUp gives the widgets their values, wires the presses and returns the starting input. A
 * press is dropped while the room is animating; otherwise it changes the input and leads to a
 * check, unless a confirm button puts that off in the sequence and swap locks. The sequence lock
 * changes its input only after the movement, the swap lock changes it before and checks after, and
 * the clock lock does both without waiting.
 */
#include "engine/locks/MovingPanels.h"

#include <memory>

#include "engine/MainScene.h"
#include "engine/locks/ButtonAction.h"
#include "engine/locks/LockRules.h"

namespace vaultlark {
namespace {

constexpr float kSwapSeconds = 0.5F;

// Locks the input on behalf of the moving node. The lock is given back before `then` runs, so that
// `then` can take it again.
void runLocked(MainScene& room, const ButtonAction& move, Callback then = {}) {
    room.lockInput(*move.target);
    move.target->runAction(act::sequence({move.action, act::call([&room, then = std::move(then)] {
                                              room.unlockInput();
                                              if (then) then();
                                          })}));
}

Action* travelTo(const Node& tile) {
    return act::spawn(
        {act::moveTo(kSwapSeconds, tile.position()), act::rotateTo(kSwapSeconds, tile.rotation())});
}

}  // namespace

std::string SequencePanel::setUp() {
    for (const Key& key : keys()) {
        key.widget->setUserValue(static_cast<int>(key.position));
        onPress(key, [this, key] { onCodeSeqButtonTouched(key); });
    }
    return "";
}

// The press counts once, when both its animation and its action are over.
void SequencePanel::onCodeSeqButtonTouched(const Key& key) {
    if (site_.room.getAnimating()) return;
    playPressSound(key);
    const auto move = buttonAction(config_, key.position, site_.sceneNode);
    // The counter is shared by the copies of this callback. It starts at 2 when the button also
    // moves something, and the part that ends last appends the step.
    const Callback partEnded = [this, key, partsLeft = std::make_shared<int>(move ? 2 : 1)] {
        if (--*partsLeft == 0) return appendCodeSeqStep(key);
        // The part that just ended has released the input although the other still runs, so the
        // scene takes the lock until that one ends too.
        site_.room.lockInput(site_.sceneNode);
    };
    playLocked(settingOf(key, "btnanims"), partEnded);
    if (move) runLocked(site_.room, *move, partEnded);
}

void SequencePanel::appendCodeSeqStep(const Key& key) {
    setInput(input() + digitOf(key.widget->userValue()));
    if (config_.flag("btnPressOnce")) key.widget->setEnabled(false);
    if (hasConfirmButton()) return;
    // Without a configured limit it is 0, so the first press that leaves the password starts the
    // sequence over.
    if (isSequenceLost(input(), password(), config_.at("btnfailLimit", 0).as_int())) {
        startOver();
    } else {
        checkInput();
    }
}

void SequencePanel::startOver() {
    setInput("");
    playLocked(config_.textAt("btnfailAnim", 0), [this] { onCodeSeqFailAnimEnded(); });
}

void SequencePanel::onCodeSeqFailAnimEnded() {
    // Buttons that may be pressed once were disabled one by one, and come back only after the
    // failure animation.
    if (!config_.flag("btnPressOnce")) return;
    for (const Key& key : keys()) key.widget->setEnabled(true);
}

// A tile's value is its identity, and its tag the place where it stands now.
std::string SwapPanel::setUp() {
    std::string start;
    for (const Key& key : keys()) {
        key.widget->setUserValue(static_cast<int>(key.position));
        key.widget->setTag(static_cast<int>(key.place));
        start += digitOf(key.widget->userValue());
        onPress(key, [this, key] { onCodeSwapButtonTouched(key); });
    }
    return start;
}

void SwapPanel::onCodeSwapButtonTouched(const Key& key) {
    if (site_.room.getAnimating()) return;
    playPressSound(key);
    playPressAnimation(key);
    // The selection is cleared as it is read, so the next press picks a first tile again.
    if (Widget* first = std::exchange(onSelectButton_, nullptr)) {
        first->setEnabled(true);
        swap(*first, *key.widget);
    } else {
        onSelectButton_ = key.widget;
        // A disabled tile cannot be chosen as its own partner.
        onSelectButton_->setEnabled(false);
    }
}

void SwapPanel::swap(Widget& first, Widget& second) {
    // Places change before anything moves. When tiles 0 and 2 of "012" trade places, the input
    // becomes "210".
    const int firstPlace = first.tag();
    first.setTag(second.tag());
    second.setTag(firstPlace);
    for (const Widget* tile : {&first, &second}) {
        setInputAt(static_cast<std::size_t>(tile->tag()), digitOf(tile->userValue()));
    }
    // Both targets are read while the tiles are at rest, before either action starts.
    Action* secondTravel = travelTo(first);
    first.runAction(travelTo(second));
    // Both travels last equally long, so the end of the second one stands for both.
    runLocked(site_.room, {&second, secondTravel}, [this, &second] { onCodeSwapEnded(second); });
}

void SwapPanel::onCodeSwapEnded(Widget& lastTile) {
    if (hasConfirmButton()) return;
    if (hasSeveralPasswords()) return checkMultiPasswords(lastTile);
    checkInput();
}

std::string ClockPanel::setUp() {
    const std::vector<Key> dials = keys();
    for (const Key& key : dials) {
        key.widget->setUserValue(0);
        onPress(key, [this, key] { onCodeClockButtonTouched(key); });
    }
    return std::string(dials.size(), '0');
}

void ClockPanel::onCodeClockButtonTouched(const Key& key) {
    if (site_.room.getAnimating()) return;
    playPressSound(key);
    playLocked(settingOf(key, "btnanims"), {});
    const int count = config_.at("clockingcount", config_.wrapped("clockingcount", key.position)).as_int();
    const int value = nextValue(key.widget->userValue(), count);
    key.widget->setUserValue(value);
    setInputAt(key.place, digitOf(value));
    if (const auto move = buttonAction(config_, key.position, site_.sceneNode, value)) {
        runLocked(site_.room, *move);
    }
    // The value is already stored, so the check does not wait for the dial to finish moving.
    checkInput();
}

}  // namespace vaultlark
