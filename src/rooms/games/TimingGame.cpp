/*
 * Runs rounds of a timing test until one is won. restartTimingGame places the zone and sets the
 * marker moving, a tap freezes the marker, and judgeTimingHit compares the two heights once the
 * hit animation has ended. A miss leads back to restartTimingGame, while a win runs the panel's
 * script.
 */
#include "rooms/games/TimingGame.h"

#include "stage/services/Device.h"
#include "stage/widgets/Button.h"
#include "stage/widgets/Layout.h"

namespace vaultlark {
namespace {

constexpr char kTimer[] = "s00_p03_mini_game_timer";
constexpr float kTickSeconds = 1.0F / 30;
constexpr float kFallPerTick = 3;
constexpr float kTrackTop = 240;
constexpr float kZoneHeight = 69;
// The zone's lower edge falls on 0 to 174. Even at 174 the marker's top position, 240, lies
// inside, as 240 - 174 is 66, below 69.
constexpr std::uint32_t kZonePlaces = 175;
constexpr int kWaitingLoopTag = 1;

void setY(Node& node, float y) {
    node.setPosition({node.position().x, y});
}

}  // namespace

float sweptMarkerY(float markerY) {
    // From 240 the marker passes 237, 234 and so on to 3 and 0, then jumps back to 240, so it
    // never goes below zero.
    return markerY < kFallPerTick ? kTrackTop : markerY - kFallPerTick;
}

bool isMarkerInZone(float markerY, float zoneY) {
    // The lower edge counts and the upper doesn't: a zone at 100 takes heights from 100 to just
    // under 169.
    return markerY >= zoneY && markerY - zoneY < kZoneHeight;
}

TimingGame::TimingGame(Opening opening)
    : MiniGame(std::move(opening)),
      panel_(need<Layout>(&root(), "s00_p03_game_panel")),
      button_(need<Button>(panel_, "s00_p03_button")),
      zone_(need(panel_, "s00_p03_button_red")),
      marker_(need(panel_, "s00_p03_button_white")) {}

void TimingGame::start() {
    // The script of a won game may have hidden the panel for good.
    if (!panel_->isVisible()) return;
    onTap(button_, [this] { onTimingButtonTouched(); });
    restartTimingGame();
}

void TimingGame::restartTimingGame() {
    button_->setEnabled(true);
    setY(*zone_, static_cast<float>(randomNumber() % kZonePlaces));
    const auto moveTimingMarker = [this] { setY(*marker_, sweptMarkerY(marker_->position().y)); };
    scheduleUntilSceneChange(*marker_, kTimer, kTickSeconds, moveTimingMarker);
    loop(root(), name(), "anim_s00_p03_game_wait", kWaitingLoopTag);
}

void TimingGame::onTimingButtonTouched() {
    // The marker must stop before the animation plays, since its height is read only afterwards.
    marker_->unschedule(kTimer);
    button_->setEnabled(false);
    root().stopActionByTag(kWaitingLoopTag);
    play("anim_s00_p03_game_hit", [this] { judgeTimingHit(); });
}

void TimingGame::judgeTimingHit() {
    if (isMarkerInZone(marker_->position().y, zone_->position().y)) {
        const auto runGamePanelScript = [this] { runScriptOf(*panel_); };
        play("anim_s00_p03_game_suc", runGamePanelScript);
    } else {
        play("anim_s00_p03_game_fail", [this] { restartTimingGame(); });
    }
}

}  // namespace vaultlark
