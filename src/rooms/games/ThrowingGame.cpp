/*
 * Plans every showing of the targets at the start and decides the round once, on a timer, by the
 * number of hits. The waves and that timer begin together in start(); from then on a tap sends off
 * a ball, and its landing is tested against the targets in sight. Hits add up in throwHits_, which
 * judgeThrowGame reads to choose between the panel's script and opening the pop-up again.
 */
#include "rooms/games/ThrowingGame.h"

#include <array>
#include <numeric>

#include "engine/MainScene.h"
#include "rooms/games/Shuffle.h"
#include "stage/actions/Actions.h"
#include "stage/widgets/ImageView.h"
#include "stage/widgets/Layout.h"

namespace vaultlark {
namespace {

constexpr int kTargetCount = 5;
constexpr std::array kWaveSizes{1, 3, 3, 3};
// 1 + 3 + 3 + 3 makes 10, the number of showings in all, so one target missed loses the round.
constexpr int kHitsToWin = std::accumulate(kWaveSizes.begin(), kWaveSizes.end(), 0);
constexpr float kFirstWaveSeconds = 0.5F;
constexpr float kWaveIntervalSeconds = 5.5F;
// Must stay below the wave interval. Waves start at 0.5, 6, 11.5 and 17 seconds, and a target
// shown at 6 is hidden at 10.5, a second before the next wave may draw it again. A longer showing
// would let the old hiding cut the new showing short.
constexpr float kShowingSeconds = 4.5F;
// The last wave is gone at 21.5 seconds, so a ball that can score has landed well before the
// judging.
constexpr float kGameSeconds = 28;

constexpr float kReloadSeconds = 0.1F;
constexpr float kFlightSeconds = 0.5F;
constexpr Vec2 kHand{500, -300};
constexpr Vec2 kSwingOut{700, -100};
constexpr Vec2 kApproach{100, 100};
constexpr float kLandedScale = 0.15F;

constexpr float kMarkSeconds = 1.0F / 30;
constexpr float kMarkStartScale = 0.001F;
constexpr float kMarkEndScale = 3;

ImageView* addPicture(Node& parent, std::string_view file, Vec2 center) {
    auto* view = create<ImageView>(pictures().file(file));
    view->setAnchor({0.5F, 0.5F});
    view->setPosition(center);
    parent.addChild(view);
    return view;
}

// A target already hit is invisible and can't be struck again, so one showing gives at most one
// hit.
bool isStruck(const Node& target, Vec2 landing) {
    return target.isVisible() && target.toParent().bounds({{}, target.contentSize()}).contains(landing);
}

}  // namespace

ThrowingGame::ThrowingGame(Opening opening)
    : MiniGame(std::move(opening)),
      panel_(need<Layout>(&root(), "s00_p02_game_panel")),
      targets_(needEach(panel_, "s00_p02_target_", kTargetCount)) {}

void ThrowingGame::start() {
    planWaves();
    panel_->runAction(act::after(kGameSeconds, [this] { judgeThrowGame(); }));
    enableThrowPanel();
    panel_->setTouchListener([this](Widget&, const Touch& touch) {
        if (touch.phase == TouchPhase::Ended) onThrowPanelTouched(panel_->convertToNode(touch.position));
    });
}

void ThrowingGame::planWaves() {
    // A copy is shuffled, so targets_ keeps its order. The first few after a shuffle are distinct,
    // provided no wave is larger than kTargetCount.
    std::vector<Node*> drawn = targets_;
    float startSeconds = kFirstWaveSeconds;
    for (const int size : kWaveSizes) {
        shuffle(drawn);
        for (int i = 0; i < size; ++i) {
            Node* target = drawn[i];
            const auto showTarget = [target] { target->setVisible(true); };
            const auto hideTarget = [target] { target->setVisible(false); };
            target->runAction(act::sequence(
                {act::after(startSeconds, showTarget), act::after(kShowingSeconds, hideTarget)}));
        }
        startSeconds += kWaveIntervalSeconds;
    }
}

void ThrowingGame::onThrowPanelTouched(Vec2 landing) {
    panel_->setTouchEnabled(false);
    // The reload takes 0.1 seconds and the flight 0.5, so several balls may be in the air at once.
    // That is why each carries its own landing point by value.
    panel_->scheduleOnce("s00_p02_game_panel_touch_delay", kReloadSeconds, [this] { enableThrowPanel(); });

    ImageView* ball = addPicture(*panel_, "img/items/s09_p03_2_ball_p.png", kHand);
    Action* flight = act::spawn({act::bezierTo(kFlightSeconds, kSwingOut, landing + kApproach, landing),
                                 act::scaleTo(kFlightSeconds, kLandedScale)});
    ball->runAction(
        act::sequence({flight, act::call([this, landing] { onBallLanded(landing); }), act::removeSelf()}));
}

void ThrowingGame::enableThrowPanel() {
    panel_->setTouchEnabled(true);
}

void ThrowingGame::onBallLanded(Vec2 landing) {
    enableThrowPanel();
    for (Node* target : targets_) {
        if (!isStruck(*target, landing)) continue;
        showHitMark(landing);
        ++throwHits_;
        target->setVisible(false);
        return;
    }
}

void ThrowingGame::showHitMark(Vec2 landing) {
    // The mark is not the panel's child, and the panel need not lie at the pop-up's origin.
    const Vec2 place = root().convertToNode(panel_->convertToWorld(landing));
    ImageView* mark = addPicture(root(), "img/items/action_slash.png", place);
    mark->setScale(kMarkStartScale);
    mark->runAction(act::sequence({act::scaleTo(kMarkSeconds, kMarkEndScale), act::fadeOut(kMarkSeconds)}));
}

void ThrowingGame::judgeThrowGame() {
    if (throwHits_ >= kHitsToWin) {
        panel_->setTouchEnabled(false);
        const auto runGamePanelScript = [this] { runScriptOf(*panel_); };
        play("anim_s00_p02_game_suc", runGamePanelScript);
        return;
    }
    play("anim_s00_p02_game_fail", [this] { restartThrowGame(); });
}

void ThrowingGame::restartThrowGame() {
    room().closeRoot(&root(), name());
    room().popNode(name());
}

}  // namespace vaultlark
