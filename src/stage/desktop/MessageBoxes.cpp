/*
 * Queues messages and draws the front one as a card with an OK button, over a shade that covers
 * the node. Showing appends to the queue, dismissing removes its front, and both then refill the
 * text blocks and set the visibility from what is left. The card's rectangle isn't stored: it is
 * worked out from the measured text blocks whenever it is needed, so drawing and hit-testing
 * agree.
 */
#include "stage/desktop/MessageBoxes.h"

#include <algorithm>

#include "stage/scene/Director.h"
#include "stage/services/FixedText.h"

namespace vaultlark {
namespace {

constexpr float kCardWidth = 620;
constexpr float kPadding = 44;
constexpr float kTitleGap = 20;
constexpr float kTextWidth = kCardWidth - 2 * kPadding;
constexpr Size kButtonSize{260, 88};
constexpr int kCornerRadius = 40;
constexpr float kCornerSoftness = 2;
constexpr float kTitleFontSize = 40;
constexpr float kFontSize = 32;
constexpr float kLeastFontSize = 14;

constexpr FixedText kOk{.en = "OK", .zh = "确定", .ja = "閉じる", .ko = "확인"};

constexpr Color kShade{40, 26, 20, 160};
constexpr Color kPaper{255, 248, 234, 255};
constexpr Color kInk{90, 62, 46, 255};
constexpr Color kButton{226, 116, 84, 255};
constexpr Color kPressedButton{188, 90, 62, 255};

TextStyle centred(float fontSize, bool bold) {
    return {.fontSize = fontSize, .bold = bold, .align = Align::Center, .wrapWidth = kTextWidth};
}

}  // namespace

MessageBoxes::MessageBoxes() : disc_(discPicture(kCornerRadius, kCornerSoftness)) {
    setContentSize(director().designSize());
    setStretch({1, 1});
    setVisible(false);
    ok_.set(byLanguage(kOk), {.fontSize = kTitleFontSize, .bold = true});
}

void MessageBoxes::show(std::string_view message, std::string_view title) {
    Message added{std::string(message), std::string(title)};
    // The search includes the box on screen. Text and title must both match, and a dismissed
    // message can be added again.
    if (std::ranges::find(waiting_, added) != waiting_.end()) return;
    waiting_.push_back(std::move(added));
    showFirst();
}

void MessageBoxes::dismiss() {
    if (waiting_.empty()) return;
    waiting_.pop_front();
    pressed_ = false;
    showFirst();
    // Last, when the queue and the visibility are settled, so the callback may show a new message.
    if (waiting_.empty() && whenAllDismissed_) whenAllDismissed_();
}

Rect MessageBoxes::okButton() const {
    return {{card().center().x - kButtonSize.width / 2, card().origin.y + kPadding}, kButtonSize};
}

void MessageBoxes::onEnter() {
    listenToTouches([this](const Touch& touch) { followTouch(touch); });
}

void MessageBoxes::onResized() {
    // Starts over from the full font size, so text that was shrunk for a low window grows back in
    // a higher one.
    showFirst();
}

void MessageBoxes::followTouch(const Touch& touch) {
    // A press that slides off the button and lifts there doesn't close the box; one that slides
    // back does.
    const bool isOnButton = okButton().contains(touch.start) && okButton().contains(touch.position);
    pressed_ = isOnButton && (touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Moved);
    director().requestRedraw();
    if (isOnButton && touch.phase == TouchPhase::Ended) dismiss();
}

void MessageBoxes::showFirst() {
    setVisible(!waiting_.empty());
    if (waiting_.empty()) return;
    title_.set(waiting_.front().title, centred(kTitleFontSize, true));
    text_.set(waiting_.front().text, centred(kFontSize, false));
    // Goes from 32 down to 14 in steps of 2. `card` needs both text blocks, so the title is set
    // before this.
    while (card().origin.y < kPadding && text_.style().fontSize > kLeastFontSize) {
        text_.set(text_.text(), centred(text_.style().fontSize - 2, false));
    }
    director().requestRedraw();
}

Rect MessageBoxes::card() const {
    const float heading = title_.text().empty() ? 0 : title_.size().height + kTitleGap;
    // The three paddings lie below the button, between button and text, and at the top. Untitled
    // text 100 high gives 100 + 88 + 132 = 320.
    const Size size{kCardWidth, heading + text_.size().height + kButtonSize.height + 3 * kPadding};
    const Vec2 origin = contentSize().center() - size.center();
    // However long the text is, the button stays in reach.
    return {{origin.x, std::max(origin.y, 0.F)}, size};
}

void MessageBoxes::draw(Canvas& canvas) {
    constexpr Slices kCorners{kCornerRadius, kCornerRadius, kCornerRadius, kCornerRadius};
    const Rect button = okButton();
    canvas.fillRect({{}, contentSize()}, kShade);
    canvas.drawSliced(disc_, card(), kCorners, kPaper);
    canvas.drawSliced(disc_, button, kCorners, pressed_ ? kPressedButton : kButton);
    ok_.draw(canvas, button.center() - ok_.size().center(), kWhite);
    const Vec2 textCorner = card().origin + Vec2{kPadding, kButtonSize.height + 2 * kPadding};
    text_.draw(canvas, textCorner, kInk);
    title_.draw(canvas, textCorner + Vec2{0, text_.size().height + kTitleGap}, kInk);
}

}  // namespace vaultlark
