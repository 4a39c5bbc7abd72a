// What a particle file says; docs/scene-files.md describes the keys.
#pragma once

#include "stage/render/Picture.h"

namespace vaultlark {

// A value, and the random range to either side of it.
struct Spread {
    float middle = 0;
    float range = 0;
};

struct ParticleRecipe {
    Picture picture;
    std::size_t count = 0;
    float duration = 0;
    float rate = 0;
    Spread life, speed, angle, startSize, endSize, spin, x, y;
    Vec2 gravity;
    Color startColor, endColor;
    bool additive = false;

    // None, with a log line, when the file is missing or malformed.
    static std::optional<ParticleRecipe> load(std::string_view file);
};

}  // namespace vaultlark
