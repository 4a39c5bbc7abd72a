/*
 * Draws a radar chart from a string of digits and steps one digit with each tap on its button. The
 * buttons get their axes in the order of the panel's children, and `digits_` is the state behind
 * the chart, the room's `TempPWD` and the remembered input. Each tap updates all three before it
 * compares the digits with the answer.
 */
#include "rooms/games/RadarLock.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/MainScene.h"
#include "engine/locks/LockRules.h"
#include "stage/render/DrawNode.h"
#include "stage/widgets/Widget.h"

namespace vaultlark {
namespace {

constexpr char kAnswer[] = "34142";
constexpr int kValueCount = 5;
constexpr float kRadiusPerValue = 70;
constexpr float kLeastRadius = 10;
constexpr Color kFill{255, 0, 0, 128};

}  // namespace

std::vector<Vec2> radarCorners(std::string_view digits) {
    std::vector<Vec2> corners;
    for (std::size_t axis = 0; axis < digits.size(); ++axis) {
        const float angle =
            2 * std::numbers::pi_v<float> * static_cast<float>(axis) / static_cast<float>(digits.size());
        // A digit of 3 reaches out 210, and 0 still gets 10, so that its corner doesn't fall onto
        // the centre.
        const float radius =
            std::max(kRadiusPerValue * static_cast<float>(valueAt(digits, axis)), kLeastRadius);
        // Sine gives x and cosine gives y, which starts the angle at the top. With five digits,
        // axis 1 lies 72 degrees clockwise from there.
        corners.push_back(Vec2{std::sin(angle), std::cos(angle)} * radius);
    }
    return corners;
}

RadarLock::RadarLock(Opening opening)
    : MiniGame(std::move(opening)),
      panel_(need<Widget>(&root(), "game_panel")),
      buttonPanel_(need<Widget>(panel_, "button_panel")) {}

void RadarLock::start() {
    drawNode_ = create<DrawNode>();
    panel_->addChild(drawNode_);
    buttonPanel_->setTouchEnabled(true);

    const std::string remembered = room().rememberedInput(name());
    for (Node* child : buttonPanel_->children()) {
        auto* button = dynamic_cast<Widget*>(child);
        if (!button) continue;
        // The length before the digit is appended is the next free axis. Children that aren't
        // widgets are skipped and use up no axis.
        const std::size_t axis = digits_.size();
        digits_ += digitOf(valueAt(remembered, axis));
        button->setTouchEnabled(true);
        onTap(button, [this, axis] { onRadarButtonTouched(axis); });
    }
    room().setTempPWD(digits_);
    drawAPolygon();
}

void RadarLock::onRadarButtonTouched(std::size_t axis) {
    digits_[axis] = digitOf(nextValue(valueAt(digits_, axis), kValueCount));
    room().setTempPWD(digits_);
    room().rememberInput(name(), digits_);
    drawAPolygon();
    if (digits_ != kAnswer) return;
    buttonPanel_->setTouchEnabled(false);
    runScriptOf(*buttonPanel_);
}

void RadarLock::drawAPolygon() {
    const Vec2 middle = panel_->contentSize().center();
    const std::vector<Vec2> corners = radarCorners(digits_);
    // Without this the half-transparent triangles would pile up on those of the last drawing.
    drawNode_->clear();
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // A fan around the centre, which also fits a chart with dents. The remainder joins the
        // last corner to the first: with five corners, 4 pairs with 0.
        drawNode_->drawTriangle(middle + corners[i], middle + corners[(i + 1) % corners.size()], middle,
                                kFill);
    }
}

}  // namespace vaultlark
