// Audio without a sound card: it notes what was asked for, and logs missing files as the real one does.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "stage/services/Audio.h"

namespace vaultlark {

class SilentAudio final : public Audio {
public:
    void preloadEffect(std::string_view file) override;
    void playEffect(std::string_view file) override;
    void playMusic(std::string_view file) override;
    void stopMusic() override;
    float musicVolume() const override { return musicVolume_; }
    void setMusicVolume(float volume) override;

    // The names as they were given, oldest first.
    const std::vector<std::string>& playedEffects() const { return playedEffects_; }
    std::vector<std::string> takePlayedEffects() { return std::exchange(playedEffects_, {}); }
    // Empty when none plays.
    const std::string& playingMusic() const { return playingMusic_; }

private:
    std::vector<std::string> playedEffects_;
    std::string playingMusic_;
    float musicVolume_ = 1;
};

}  // namespace vaultlark
