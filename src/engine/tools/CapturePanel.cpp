/*
 * Photographs the room into the panel's slots and shows a chosen picture large. The constructor
 * wires the touches; opening the panel pauses the room's looping nodes and closing it resumes
 * them. A capture paints the room into the slot's film, which is made on first use, and the flash
 * action then updates the count and the display.
 */
#include "engine/tools/CapturePanel.h"

#include <fmt/core.h>

#include "bridge/XBridge.h"
#include "engine/MainScene.h"
#include "engine/NodeFinders.h"
#include "engine/Sound.h"
#include "engine/Windows.h"
#include "stage/actions/Actions.h"
#include "stage/render/RenderTexture.h"
#include "stage/widgets/Layout.h"

namespace vaultlark {
namespace {

constexpr int kSlotCount = 3;
constexpr float kFlashInSeconds = 0.3F;
constexpr float kFlashOutSeconds = 0.2F;
constexpr const char* kFilmName = "btn_cap_render";

Widget* slotOf(Node& panel, int slot) {
    return find<Widget>(&panel, fmt::format("btn_cap_{}", slot));
}

void onTapOf(Widget* widget, Callback callback) {
    if (widget) widget->setTouchEnabled(true);
    onTap(widget, std::move(callback));
}

// The layouts are gathered before painting, and each of them is left with clipping on afterwards,
// so the list must hold only layouts that were clipped to begin with.
void paintUnclipped(RenderTexture& film, Node& subject) {
    std::vector<Layout*> clipped;
    findClippedLayouts(subject, clipped);
    film.paint(subject);
    for (Layout* layout : clipped) layout->setClipping(true);
}

}  // namespace

CapturePanel::CapturePanel(MainScene& room, Node& panel) : room_(room), panel_(panel) {
    if (Node* frame = find(&panel_, "note_show")) {
        display_ = create<Sprite>();
        fitInto(*frame, *display_);
    }
    onTapOf(find<Widget>(&panel_, "note_bg"), [this] { onNoteCloseTouched(); });
    onTapOf(find<Widget>(&panel_, "btn_note_close"), [this] { onNoteCloseTouched(); });
    onTapOf(find<Widget>(&panel_, "btn_camera"), [this] { onCaptureTouched(); });
    for (int slot = 0; slot < kSlotCount; ++slot)
        onTapOf(slotOf(panel_, slot), [this, slot] { onCaptureSlotTouched(slot); });
}

// A picture of the whole room, as wide as the frame.
void CapturePanel::fitInto(Node& frame, Sprite& picture) const {
    picture.setAnchor({0.5F, 0.5F});
    picture.setPosition(frame.contentSize().center());
    // One factor serves both directions: a room 1000 wide in a frame 250 wide is scaled by 0.25,
    // and its height follows.
    picture.setScale(frame.contentSize().width / room_.contentSize().width);
    frame.addChild(&picture);
}

void CapturePanel::onCameraTouched() {
    hideAds();
    show(&panel_);
    for (Node* looping : loopingNodes(room_.topNode())) {
        looping->pauseActions();
        paused_.emplace_back(looping);
    }
}

void CapturePanel::onNoteCloseTouched() {
    XBridge::hideNativeAD();
    hide(&panel_);
    // The list is emptied before the nodes resume, so the next opening starts afresh. Nodes
    // destroyed in the meantime are skipped through their weak pointers.
    for (const WeakPtr<Node>& looping : std::exchange(paused_, {})) {
        if (looping) looping.get()->resumeActions();
    }
}

// The film is a child of the slot's frame and is found again by name, so a later capture repaints
// it instead of adding another. Null when the panel lacks the slot.
RenderTexture* CapturePanel::filmOf(int slot) {
    Widget* frame = slotOf(panel_, slot);
    if (!frame) return nullptr;
    if (auto* film = findChild<RenderTexture>(frame, kFilmName)) return film;
    auto* film = create<RenderTexture>(room_.contentSize());
    film->setName(kFilmName);
    fitInto(*frame, *film);
    return film;
}

// The first snapshots fill the slots in turn, and later ones replace the selected one.
void CapturePanel::onCaptureTouched() {
    // Counts 0, 1 and 2 pick the slot of that number. After that capIndex_ decides, which is 0
    // until a slot is touched.
    RenderTexture* film = filmOf(capCount_ < kSlotCount ? capCount_ : capIndex_);
    Node* flash = find(&panel_, "photo_AC");
    if (!film || !flash) return;
    playSound("clap.mp3");
    paintUnclipped(*film, *room_.getRoomNode());
    const auto count = [this, film] {
        // The count doesn't include this snapshot yet: the first (0) is displayed, the second and
        // third (1 and 2) are not, and from the fourth (3) on each is.
        if (capCount_ == 0 || capCount_ >= kSlotCount) display(*film);
        ++capCount_;
    };
    flash->runAction(
        act::sequence({act::fadeIn(kFlashInSeconds), act::call(count), act::fadeOut(kFlashOutSeconds)}));
}

void CapturePanel::onCaptureSlotTouched(int slot) {
    // The choice is kept even for an empty slot; the markers and the display change only when the
    // slot has a film.
    capIndex_ = slot;
    const auto* film = findChild<RenderTexture>(slotOf(panel_, slot), kFilmName);
    if (!film) return;
    for (int other = 0; other < kSlotCount; ++other) {
        show(find(&panel_, fmt::format("icon_selected_{}", other)), other == slot);
    }
    display(*film);
}

void CapturePanel::display(const Sprite& snapshot) {
    // There is no display when the panel has no "note_show" node.
    if (display_) display_->setPicture(snapshot.picture());
}

}  // namespace vaultlark
