/*
 * Plays a scene's timeline once and turns its frame events into a repeating pattern of stroke
 * sounds. The music is lowered meanwhile and comes back at the last frame or when the pop-up
 * leaves, whichever is first. The caller's callback follows the last frame only.
 */
#include "rooms/games/BellTimeline.h"

#include <fmt/core.h>

#include <array>

#include "engine/Sound.h"
#include "engine/Windows.h"
#include "stage/loading/SceneLoader.h"
#include "stage/services/Audio.h"

namespace vaultlark {
namespace {

constexpr std::array kStrokeSounds{0, 1, 0, 0, 1};

}  // namespace

BellTimeline::BellTimeline(Opening opening, Callback whenOver)
    : MiniGame(std::move(opening)), whenOver_(std::move(whenOver)) {}

void BellTimeline::start() {
    Timeline* timeline = loadTimeline(sceneFileOf(name()));
    if (!timeline) return;
    timeline->play(Playback::Once);
    timeline->setFrameEventCallback([this](const std::string& event) { onQiaoZhongFrameEvent(event); });
    timeline->setLastFrameCallback([this] { onQiaoZhongTimelineEnd(); });
    root().runAction(timeline);

    hasLoweredMusic_ = isMusicEnabled();
    if (hasLoweredMusic_) lowerMusicVolume();
    root().whenLeaving([this] { bringMusicBack(); });
}

void BellTimeline::onQiaoZhongFrameEvent(const std::string& event) {
    if (event != "qiaozhong") return;
    audio().playEffect(fmt::format("qiaozhong_effect_{}.mp3", kStrokeSounds[qiaoZhongIndex_]));
    // Wraps after five strokes, so a sixth sounds like the first.
    qiaoZhongIndex_ = (qiaoZhongIndex_ + 1) % kStrokeSounds.size();
}

void BellTimeline::onQiaoZhongTimelineEnd() {
    bringMusicBack();
    whenOver_();
}

void BellTimeline::bringMusicBack() {
    // Clearing the flag while reading it lets the restore happen once, though both the end and the
    // leaving come here.
    if (std::exchange(hasLoweredMusic_, false)) restoreMusicVolume();
}

}  // namespace vaultlark
