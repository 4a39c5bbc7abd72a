/*
 * Pours the potion in use into the bottle, one tap at a time, and compares the order with the
 * answer. A pour records its digit at once and locks input; the stream and the liquid are then
 * animated in parallel, and the end of the stream unlocks input and checks the sequence. A right
 * sequence runs the bottle's script, and a lost one plays the failure animation and empties the
 * bottle.
 */
#include "rooms/games/PotionGame.h"

#include "engine/MainScene.h"
#include "engine/locks/LockRules.h"
#include "stage/actions/Actions.h"
#include "stage/widgets/ImageView.h"
#include "stage/widgets/Layout.h"

namespace vaultlark {
namespace {

struct Potion {
    std::string_view item;
    std::string_view stream;
    Color color;
};

// A potion's digit is its place here.
constexpr Potion kPotions[] = {{"s03_p02_3_2_purplemedi_i.png", "s03_p02_1_p_in", {136, 66, 196}},
                               {"s04_p05_bluemedi_i.png", "s03_p02_1_b_in", {57, 147, 210}},
                               {"s01_p01_3_greenmedi_i.png", "s03_p02_1_g_in", {65, 197, 99}}};
// Blue, then green, then purple, by their places in `kPotions`.
constexpr std::string_view kAnswer = "120";
constexpr float kStreamInSeconds = 1;
constexpr float kStreamOutSeconds = 0.5F;
constexpr float kLiquidSeconds = 1;
constexpr float kFillHeight = 158;
constexpr double kLiquidShare = 0.3;
constexpr double kPotionShare = 0.7;

// Truncated, so the last bit matters: this relies on the build not fusing multiplications with additions.
std::uint8_t mix(std::uint8_t liquid, std::uint8_t potion) {
    // Green (red part 65) poured into blue liquid (57) gives 17.1 + 45.5 = 62.6, stored as 62.
    return static_cast<std::uint8_t>(kLiquidShare * liquid + kPotionShare * potion);
}

Color mix(Color liquid, Color potion) {
    return {mix(liquid.r, potion.r), mix(liquid.g, potion.g), mix(liquid.b, potion.b)};
}

}  // namespace

PotionGame::PotionGame(Opening opening)
    : MiniGame(std::move(opening)),
      bottle_(need<Layout>(&root(), "s03_p02_1_add_btn")),
      liquid_(need<ImageView>(&root(), "s03_p02_1_bottle_fail")),
      container_(need<Layout>(&root(), "s03_p02_1_bottle_fail_container")) {
    // Keeps one entry for each potion, null where the node is missing, so that a potion's digit
    // also indexes `streams_`.
    for (const Potion& potion : kPotions) streams_.push_back(want<ImageView>(&root(), potion.stream));
}

void PotionGame::start() {
    room().setTempPWD(poured_);
    onTap(bottle_, [this] { onPotionAddTouched(); });
}

void PotionGame::onPotionAddTouched() {
    if (room().getAnimating()) return;
    // An item in use that is none of the potions matches nothing, and the tap has no effect.
    for (int potion = 0; potion < std::ssize(kPotions); ++potion) {
        if (kPotions[potion].item == room().getUsingItemName()) pour(potion);
    }
}

void PotionGame::pour(int potion) {
    poured_ += digitOf(potion);
    room().setTempPWD(poured_);
    room().lockInput(root());
    addToLiquid(kPotions[potion].color);
    // Without its stream a potion takes as long to pour.
    ImageView* stream = streams_[potion];
    // Either way the check comes after 1 + 0.5 = 1.5 seconds, and it must come, because it
    // releases the input lock taken above.
    Action* flow = stream ? act::sequence({act::fadeIn(kStreamInSeconds), act::fadeOut(kStreamOutSeconds)})
                          : act::delay(kStreamInSeconds + kStreamOutSeconds);
    (stream ? static_cast<Node&>(*stream) : root()).runAction(act::sequence({flow, act::call([this] {
                                                                                 checkPotionSequence();
                                                                             })}));
}

void PotionGame::addToLiquid(Color color) {
    Action* wait = act::delay(kStreamInSeconds);
    // A height of 0 marks an empty bottle: the first potion sets the colour outright and raises
    // the level by 158. Later ones only tint the liquid, so the level stays. Both begin when the
    // stream has faded in and end after 2 seconds, half a second later than the check.
    if (container_->contentSize().height == 0) {
        liquid_->setColor(color);
        container_->runAction(act::sequence({wait, act::resizeBy(kLiquidSeconds, {0, kFillHeight})}));
    } else {
        liquid_->runAction(act::sequence({wait, act::tintTo(kLiquidSeconds, mix(liquid_->color(), color))}));
    }
}

void PotionGame::checkPotionSequence() {
    room().unlockInput();
    if (poured_ == kAnswer) runScriptOf(*bottle_);
    // While the sequence can still be won, the digits and the liquid stay for the next potion.
    if (!isSequenceLost(poured_, kAnswer, 0)) return;
    poured_.clear();
    room().setTempPWD(poured_);
    room().playAnimationLocked(&root(), name(), "anim_s03_p02_1_fail", [this] { resetPotionBottle(); });
}

void PotionGame::resetPotionBottle() {
    // After a short failure animation the last tint is still under way.
    liquid_->stopAllActions();
    liquid_->setColor(kWhite);
    // The zero height makes the next pour count as the first one again.
    container_->setContentSize({container_->contentSize().width, 0});
}

}  // namespace vaultlark
