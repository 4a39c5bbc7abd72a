/*
 * Locks that step one place of their input at each press and wrap around at the end. setUp works
 * out the starting values, shows them and returns them as text with one character for each place.
 * A press finds the next value, shows it and passes its character and place to turnWheel. The
 * picture set waits for the button's animation before stepping, and the rings share one touch face
 * instead of having a button each.
 */
#include "engine/locks/WheelPanels.h"

#include "engine/ItemPictures.h"
#include "engine/Sound.h"
#include "engine/locks/LockRules.h"
#include "stage/services/Log.h"
#include "stage/widgets/ImageView.h"
#include "stage/widgets/Layout.h"
#include "stage/widgets/Text.h"

namespace vaultlark {
namespace {

bool isText(const Widget& widget) {
    return dynamic_cast<const Text*>(&widget) != nullptr;
}

// The cast is unchecked: callers pass only widgets that isText has let through.
void showCharacter(Widget& text, char character) {
    static_cast<Text&>(text).setText(std::string(1, character));
}

int pictureCount(const PanelScript& config) {
    return static_cast<int>(config.count("pwdImgs"));
}

Picture pictureOfValue(const PanelScript& config, int value) {
    return itemPicture(config.at("pwdImgs", static_cast<std::size_t>(value)).as_string());
}

}  // namespace

CharacterPanel::CharacterPanel(PanelSite site, char low, char high)
    : CodePanel(std::move(site), Mirror::Main), low_(low), high_(high) {}

std::string CharacterPanel::setUp() {
    const std::vector<Key> texts = keys(isText);
    std::string start = rememberedInput();
    // Remembered input is fitted to the number of texts: for three digit texts "7" becomes "700",
    // and a longer one is cut.
    start.resize(texts.size(), low_);
    for (const Key& key : texts) {
        showCharacter(*key.widget, start[key.place]);
        onPress(key, [this, key] { onCodeCharButtonTouched(key); });
    }
    return start;
}

void CharacterPanel::onCodeCharButtonTouched(const Key& key) {
    playPressSound(key);
    playPressAnimation(key);
    const char shown = input()[key.place];
    // After the last character comes the first, so 'Z' is followed by 'A'.
    const char next = shown < high_ ? static_cast<char>(shown + 1) : low_;
    showCharacter(*key.widget, next);
    turnWheel(key.place, next);
}

std::string PicturePanel::setUp() {
    const std::string remembered = rememberedInput();
    const std::string defaults = config_.textAt("default_pwd_node", 0);
    std::string start;
    for (const Key& key : keys()) {
        // The remembered digit wins, then the configured default, then 0. With nothing remembered
        // and defaults "21", the first three places start at 2, 1 and 0.
        key.widget->setUserValue(valueAt(remembered, key.place, valueAt(defaults, key.place)));
        start += digitOf(key.widget->userValue());
        showValue(key);
        onPress(key, [this, key] { onCodeImageButtonTouched(key); });
    }
    return start;
}

void PicturePanel::onCodeImageButtonTouched(const Key& key) {
    playPressSound(key);
    playPressAnimation(key);
    key.widget->setUserValue(nextValue(key.widget->userValue(), pictureCount(config_)));
    showValue(key);
    turnWheel(key.place, digitOf(key.widget->userValue()));
}

// A key without an image face can still show its picture as the background of a layout.
void PicturePanel::showValue(const Key& key) const {
    const Picture picture = pictureOfValue(config_, key.widget->userValue());
    if (ImageView* face = faceOf(key)) {
        face->setPicture(picture);
    } else if (auto* layout = dynamic_cast<Layout*>(key.widget)) {
        layout->setBackgroundPicture(picture);
    }
}

std::string PictureSetPanel::setUp() {
    const std::string remembered = rememberedInput();
    std::string start;
    for (const Key& key : keys()) {
        key.widget->setUserValue(valueAt(remembered, key.place));
        start += digitOf(key.widget->userValue());
        showValue(key);
        onPress(key, [this, key] { onCodeImageSetButtonTouched(key); });
    }
    return start;
}

void PictureSetPanel::onCodeImageSetButtonTouched(const Key& key) {
    playPressSound(key);
    // The value moves on only in the callback, so the old picture stays up while the animation
    // plays.
    playLocked(settingOf(key, "btnanims"), [this, key] { advanceCodeImageSet(key); });
}

void PictureSetPanel::advanceCodeImageSet(const Key& key) {
    // Each button has its own count, so with 3 pictures its values run 0, 1, 2 and back to 0.
    const int count = config_.at("btnimagecount", key.position).as_int();
    key.widget->setUserValue(nextValue(key.widget->userValue(), count));
    showValue(key);
    turnWheel(key.place, digitOf(key.widget->userValue()));
}

void PictureSetPanel::showValue(const Key& key) const {
    ImageView* face = faceOf(key);
    if (!face) return;
    // The pattern is numbered with the value: "eye%d.png" at value 2 shows "eye2.png".
    const std::string pattern = config_.textAt("btnimagenames", key.position);
    face->setPicture(itemPicture(pictureNameFor(pattern, key.widget->userValue())));
}

std::string RingPanel::setUp() {
    const auto& children = site_.panel.children();
    // Only the first child is touched; the pictures of the rings are looked up by name in the
    // scene.
    auto* face = children.empty() ? nullptr : dynamic_cast<ImageView*>(children.front().get());
    if (face) {
        face->setTouchEnabled(true);
        face->setTouchListener([this](Widget& sender, const Touch& touch) {
            if (touch.phase != TouchPhase::Ended) return;
            // The touch is converted to the face's own coordinates first, so the distance is in
            // the same units as its size.
            onCodeRingTouched(
                (sender.convertToNode(touch.position) - sender.contentSize().center()).length());
        });
    } else {
        logFault("{}: the first child of a ring lock must be an image", site_.sceneName);
    }
    // One zero for each range: the length of the input is also the number of rings.
    return std::string(config_.count("pwdRanges"), '0');
}

void RingPanel::onCodeRingTouched(float distance) {
    // Ranges are outer radii, listed from the inside out. With 50, 100 and 150, a distance of 70
    // or exactly 50 is ring 1, and 150 or more is outside them all.
    std::size_t ring = 0;
    while (ring < input().size() && config_.at("pwdRanges", ring).as_float() <= distance) ++ring;
    if (ring == input().size()) return;

    playSound(kPressSound);
    const int value = nextValue(valueAt(input(), ring), pictureCount(config_));
    // The ring still turns when its picture is not in the scene.
    if (auto* view = find<ImageView>(&site_.sceneNode, config_.at("pwdRingItems", ring).as_string())) {
        view->setPicture(pictureOfValue(config_, value));
    }
    turnWheel(ring, digitOf(value));
}

}  // namespace vaultlark
