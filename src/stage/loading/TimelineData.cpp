/*
 * Reads the timeline object of a scene file: speed, named frame ranges, tracks, events and length.
 * Each of these keys may be absent and then keeps its default, except that a missing length is
 * worked out from the rest. The result is ready for `Timeline`, which relies on the events being
 * sorted.
 */
#include "stage/loading/TimelineData.h"

#include <algorithm>

#include "stage/loading/JsonField.h"

namespace vaultlark {
namespace {

constexpr float kMaxFramesPerSecond = 1000;
constexpr std::size_t kMaxTracks = 4000;

FrameRange readRange(const JsonField& field) {
    const auto ends = field.items(2, 2);
    const float first = ends[0].number(0);
    // The first end is the lower bound of the second: 10 to 10 passes, 10 to 5 doesn't.
    return {first, ends[1].number(first)};
}

TimelineData::Event readEvent(const JsonField& field) {
    JsonObject object(field);
    TimelineData::Event event;
    event.frame = object.require("frame").number(0);
    event.name = object.require("name").text();
    object.rejectRest();
    return event;
}

// Expects sorted events, as it looks at the last one alone. Events up to 50, an animation to 60
// and keys up to 45 give 60.
double lastNamedFrame(const TimelineData& data) {
    double last = data.events.empty() ? 0 : data.events.back().frame;
    for (const auto& [name, range] : data.animations) last = std::max(last, range.last);
    for (const Track& track : data.tracks) last = std::max(last, track.lastFrame());
    return last;
}

}  // namespace

TimelineData TimelineData::read(const JsonField& field) {
    JsonObject object(field);
    TimelineData data;
    if (const auto fps = object.take("fps")) data.framesPerSecond = fps->number(1, kMaxFramesPerSecond);
    if (const auto animations = object.take("animations")) {
        for (const auto& [name, range] : animations->members()) data.animations[name] = readRange(range);
    }
    if (const auto tracks = object.take("tracks")) {
        for (const JsonField& track : tracks->items(0, kMaxTracks)) data.tracks.push_back(Track::read(track));
    }
    for (const JsonField& event : object.takeItems("events")) data.events.push_back(readEvent(event));
    // Needed by the binary search in `Timeline::rewind`. Being stable, it keeps events of the same
    // frame in file order, which is the order they are reported in.
    std::ranges::stable_sort(data.events, {}, &Event::frame);
    const auto frames = object.take("frames");
    // A given "frames" wins even when keys or events lie beyond it; playing the whole timeline
    // then ends before them.
    data.lastFrame = frames ? frames->number(0) : lastNamedFrame(data);
    object.rejectRest();
    return data;
}

}  // namespace vaultlark
