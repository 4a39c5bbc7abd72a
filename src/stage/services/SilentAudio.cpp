/*
 * Stands in for playback by recording requests: effects add up in a list, while music keeps just
 * the latest name.
 */
#include "stage/services/SilentAudio.h"

#include <algorithm>

#include "stage/services/Files.h"

namespace vaultlark {

void SilentAudio::preloadEffect(std::string_view file) {
    files().require(file);
}

void SilentAudio::playEffect(std::string_view file) {
    files().require(file);
    playedEffects_.emplace_back(file);
}

void SilentAudio::playMusic(std::string_view file) {
    files().require(file);
    playingMusic_ = file;
}

void SilentAudio::stopMusic() {
    playingMusic_.clear();
}

void SilentAudio::setMusicVolume(float volume) {
    // A volume of 1.5 is kept as 1, and -0.2 as 0.
    musicVolume_ = std::clamp(volume, 0.0F, 1.0F);
}

}  // namespace vaultlark
