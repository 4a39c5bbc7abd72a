// Sound effects and one track of music. Files are found through the search paths.
#pragma once

#include <string_view>

namespace vaultlark {

class Audio {
public:
    virtual ~Audio() = default;

    virtual void preloadEffect(std::string_view file) = 0;
    virtual void playEffect(std::string_view file) = 0;
    // Loops.
    virtual void playMusic(std::string_view file) = 0;
    virtual void stopMusic() = 0;
    // From 0 to 1.
    virtual float musicVolume() const = 0;
    virtual void setMusicVolume(float volume) = 0;
};

Audio& audio();

}  // namespace vaultlark
