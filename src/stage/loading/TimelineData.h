// The timeline of a scene file as it was read, shared by all the `Timeline` actions made from it.
#pragma once

#include <map>

#include "stage/loading/Track.h"

namespace vaultlark {

struct TimelineData {
    struct Event {
        double frame = 0;
        std::string name;
    };

    double framesPerSecond = 30;
    double lastFrame = 0;
    std::map<std::string, FrameRange, std::less<>> animations;
    std::vector<Track> tracks;
    // In the order of their frames.
    std::vector<Event> events;

    static TimelineData read(const JsonField& field);
};

}  // namespace vaultlark
