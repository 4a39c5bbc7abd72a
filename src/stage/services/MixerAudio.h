// Audio through the sound card. The device is opened for a sound and closed after a while of silence;
// without one, all is silent.
#pragma once

#include <memory>

#include "stage/services/Audio.h"

namespace vaultlark {

std::unique_ptr<Audio> makeMixerAudio();

}  // namespace vaultlark
