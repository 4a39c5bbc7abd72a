/*
 * Lets a match hop along a row of candles and light them, all as one long sequence of actions on
 * the match. A tap with the match item in use runs a first script at once and starts the sequence,
 * whose last step runs a second script on the stand. Input and the close button are off from the
 * tap until that last step.
 */
#include "rooms/games/CandleSequence.h"

#include "engine/MainScene.h"
#include "stage/actions/Actions.h"
#include "stage/render/Particles.h"
#include "stage/widgets/ImageView.h"
#include "stage/widgets/Layout.h"

namespace vaultlark {
namespace {

constexpr char kMatchItem[] = "s02_p03_match_i.png";
constexpr float kBurntHeights[] = {30, 110, 60, 60, 30, 110};
constexpr float kFadeSeconds = 0.3F;
constexpr float kHopSeconds = 0.5F;
constexpr float kHopHeight = 20;
constexpr float kBurnSeconds = 0.5F;
constexpr float kClosingPauseSeconds = 0.5F;

}  // namespace

CandleSequence::CandleSequence(Opening opening)
    : MiniGame(std::move(opening)),
      panel_(need<Layout>(&root(), "game_panel")),
      target_(need<Layout>(panel_, "use_s02_p03_match_i")),
      stand_(need<Layout>(&root(), "s03_p05_anim_panel")),
      match_(need<ImageView>(stand_, "s03_p05_match")) {
    for (Layout* body : needEach<Layout>(stand_, "s03_p05_candle_", std::size(kBurntHeights))) {
        auto* flame = need<Layout>(body, "fireParticle");
        // The size before the push is the index of the new candle, which gives each its own
        // height. The table's length also sets how many candles the scene must have.
        candles_.push_back({body, flame, want<Particles>(flame, "p"), kBurntHeights[candles_.size()]});
    }
}

void CandleSequence::start() {
    onTap(target_, [this] {
        if (!isLighting_ && room().getUsingItemName() == kMatchItem) lightCandles();
    });
}

void CandleSequence::lightCandles() {
    setLighting(true);
    panel_->setTouchEnabled(false);
    room().runScriptOf(panel_, &root(), name(), target_);

    std::vector<Action*> steps{act::fadeIn(kFadeSeconds)};
    for (const Candle& candle : candles_) {
        // The flame's position is relative to its candle, so it is converted to the space of the
        // stand, where the match moves. All wicks are worked out before the first candle burns
        // down.
        const Vec2 wick = stand_->convertToNode(candle.body->convertToWorld(candle.flame->position()));
        steps.push_back(act::jumpTo(kHopSeconds, wick, kHopHeight, 1));
        // Holds a reference into candles_, which must therefore not change while the match is
        // under way.
        steps.push_back(act::call([&candle] { lightCandle(candle); }));
    }
    steps.push_back(act::fadeOut(kFadeSeconds));
    // Comes after 0.3 seconds of fading in, six hops of 0.5 and 0.3 of fading out, so the lock
    // lasts about 4.1 seconds with this pause.
    steps.push_back(act::after(kClosingPauseSeconds, [this] { onCandlesLit(); }));
    match_->setVisible(true);
    match_->runAction(act::sequence(steps));
}

void CandleSequence::lightCandle(const Candle& candle) {
    candle.flame->setVisible(true);
    if (candle.sparks) candle.sparks->start();
    const auto burntDown = [sparks = candle.sparks] {
        if (sparks) sparks->stop();
    };
    candle.body->runAction(
        act::sequence({act::resizeBy(kBurnSeconds, {0, -candle.burnsDownBy}), act::call(burntDown)}));
}

void CandleSequence::onCandlesLit() {
    setLighting(false);
    room().runScriptOf(stand_, &root(), name());
}

// The first script may have used the match up, so the pop-up can't be closed before the second has run.
void CandleSequence::setLighting(bool lighting) {
    isLighting_ = lighting;
    lighting ? room().lockInput(root()) : room().unlockInput();
    if (auto* close = find<Widget>(&root(), "btn_close")) close->setTouchEnabled(!lighting);
}

}  // namespace vaultlark
