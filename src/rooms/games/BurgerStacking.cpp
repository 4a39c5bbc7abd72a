/*
 * Flies a picture from the tapped button onto a stack and records the button's index as a digit in
 * the room's temporary password. Input is locked from each tap until its slice has landed, so
 * slices arrive one at a time. The eighth digit decides: the right recipe, with the requirement
 * met, shows the top bun and then runs the panel's script, while anything else shows a blinking
 * mark and then empties stack and password for a new try.
 */
#include "rooms/games/BurgerStacking.h"

#include <fmt/core.h>

#include "engine/MainScene.h"
#include "engine/Windows.h"
#include "engine/locks/LockRules.h"
#include "stage/actions/Actions.h"
#include "stage/widgets/ImageView.h"
#include "stage/widgets/Layout.h"

namespace vaultlark {
namespace {

// The place in this list is also the button's number, so the recipe 42102431 begins with steak,
// cheese, tomato, onion.
constexpr const char* kIngredients[] = {"onion", "tomato", "cheese", "vegetable", "steak"};
// From the bottom up, by their places in that list.
constexpr std::string_view kRecipe = "42102431";
constexpr char kRequirement[] = "p_s03_p02_2";

// Of a picture's lower left corner.
constexpr Vec2 kLandingPlace{422, 703};
constexpr float kFlightSeconds = 0.5F;
constexpr float kServingSeconds = 1;
constexpr float kBlinkingSeconds = 2;
constexpr int kBlinks = 5;
constexpr float kBobHeight = 20;
constexpr float kBobSeconds = 0.3F;

}  // namespace

BurgerStacking::BurgerStacking(Opening opening)
    : MiniGame(std::move(opening)),
      panel_(need<Layout>(&root(), "game_panel")),
      buttons_(needEach<Layout>(panel_, "s04_p01_btn_", std::size(kIngredients))),
      stack_(need<Layout>(&root(), "bread_area")),
      topBun_(want<ImageView>(&root(), "s04_p01_bread_up")),
      wrongMark_(want<ImageView>(&root(), "s04_p01_wrongAC")) {
    for (Layout* button : buttons_) {
        if (auto* icon = want<ImageView>(button, "s04_p01_tapIcon")) tapIcons_.push_back(icon);
    }
}

void BurgerStacking::start() {
    room().setTempPWD("");
    for (ImageView* icon : tapIcons_) {
        // The moves up and down must be equal, or the icon would creep away with each round.
        icon->runAction(act::repeatForever(act::sequence(
            {act::moveBy(kBobSeconds, {0, kBobHeight}), act::moveBy(kBobSeconds, {0, -kBobHeight})})));
    }
    for (int i = 0; i < std::ssize(buttons_); ++i)
        onTap(buttons_[i], [this, i] { onBurgerButtonTouched(i); });
}

// The last ingredient leaves the input locked until the result has been shown.
void BurgerStacking::onBurgerButtonTouched(int ingredient) {
    if (room().getAnimating()) return;
    room().lockInput(root());
    const std::string stacked = room().getTempPWD() + digitOf(ingredient);
    room().setTempPWD(stacked);
    if (stacked.size() != kRecipe.size()) {
        const auto endBurgerMove = [this] { room().unlockInput(); };
        flyIn(ingredient, endBurgerMove);
    } else if (stacked == kRecipe && room().hasRequire(kRequirement)) {
        flyIn(ingredient, [this] { showBurgerTop(); });
    } else {
        flyIn(ingredient, [this] { showBurgerWrong(); });
    }
}

void BurgerStacking::flyIn(int ingredient, Callback landed) {
    const std::string file = fmt::format("img/items/s04_p01_{}_422x703.png", kIngredients[ingredient]);
    auto* slice = create<ImageView>(pictures().file(file));
    slice->setAnchor({0, 0});
    // The anchor is the lower left corner, so half the size comes off to centre the slice on the
    // button: 200 by 100 over (300, 150) starts at (200, 100).
    slice->setPosition(buttons_[ingredient]->position() - slice->contentSize().center());
    stack_->addChild(slice);
    slice->runAction(
        act::sequence({act::moveTo(kFlightSeconds, kLandingPlace), act::call(std::move(landed))}));
}

void BurgerStacking::showBurgerTop() {
    show(topBun_);
    stack_->runAction(act::after(kServingSeconds, [this] { onBurgerSolved(); }));
}

void BurgerStacking::onBurgerSolved() {
    room().unlockInput();
    room().runScriptOf(panel_, &root(), name());
}

void BurgerStacking::showBurgerWrong() {
    show(topBun_);
    show(wrongMark_);
    if (wrongMark_) wrongMark_->runAction(act::blink(kBlinkingSeconds, kBlinks));
    // Started after the blink, so it ends after it in the same frame.
    stack_->runAction(act::after(kBlinkingSeconds, [this] { resetBurger(); }));
}

void BurgerStacking::resetBurger() {
    hide(wrongMark_);
    hide(topBun_);
    // Removes whatever stack_ holds, so topBun_ and wrongMark_, whose pointers serve the next
    // round too, must not lie inside it.
    stack_->removeAllChildren();
    // With the old digits left in place the next tap would make nine, and the test for eight would
    // not hold again.
    room().setTempPWD("");
    room().unlockInput();
}

}  // namespace vaultlark
