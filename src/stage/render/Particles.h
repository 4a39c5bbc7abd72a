// A particle system, described by a particle file. It emits from its origin as soon as it is on the stage.
#pragma once

#include "stage/scene/Node.h"

namespace vaultlark {

class Particles : public Node {
public:
    // None, with a log line, when the file is missing or malformed.
    static Particles* load(std::string_view file);

    // Seconds of emission; below 0 is endless.
    void setDuration(float seconds);
    void setRemoveWhenFinished(bool remove);
    void start();
    // Living particles play out.
    void stop();
    // Drops the living particles and emits from the beginning.
    void restart();
    bool isEmitting() const;
    std::size_t particleCount() const;
};

}  // namespace vaultlark
