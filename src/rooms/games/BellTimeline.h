// The animation of a temple bell. Its strokes sound in a fixed pattern, which is a clue: the music gives way
// to them, and they are heard even when sound effects are switched off.
#pragma once

#include "rooms/games/MiniGame.h"

namespace vaultlark {

class BellTimeline : public MiniGame {
public:
    BellTimeline(Opening opening, Callback whenOver);

private:
    void start() override;
    void onQiaoZhongFrameEvent(const std::string& event);
    void onQiaoZhongTimelineEnd();
    void bringMusicBack();

    Callback whenOver_;
    std::size_t qiaoZhongIndex_ = 0;
    bool hasLoweredMusic_ = false;
};

}  // namespace vaultlark
