/*
 * Plays shared timeline data on the nodes below a target. `play` stores a selection, `start` binds
 * its tracks to nodes and rewinds, and each `advance` moves the frame, shows it, and then reports
 * events and the end. Callbacks may stop or restart the timeline in the middle of this, so the
 * reporting methods compare `interruptions_` before and after, and `advance` leaves the state
 * alone once it has changed.
 */
#include "stage/loading/Timeline.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "stage/loading/TimelineData.h"
#include "stage/services/Log.h"

namespace vaultlark {
namespace {

// Steps of 1/30 s don't add up exactly, and a key must not be missed by a hair.
constexpr double kToleranceFrames = 1e-3;

// A sum of 29.99999 becomes 30, while 29.998 is too far from a whole frame and stays.
double snappedToWhole(double frame) {
    const double whole = std::round(frame);
    return std::abs(frame - whole) < kToleranceFrames ? whole : frame;
}

}  // namespace

Timeline::Timeline(std::string file, std::shared_ptr<const TimelineData> data)
    : file_(std::move(file)), data_(std::move(data)) {}

void Timeline::play(Playback playback) {
    select({{}, 0, data_->lastFrame, playback});
}

bool Timeline::play(std::string_view animation, Playback playback) {
    const auto found = data_->animations.find(animation);
    if (found == data_->animations.end()) {
        logFault("{}: no animation \"{}\"", file_, animation);
        return false;
    }
    select({found->first, found->second.first, found->second.last, playback});
    return true;
}

void Timeline::setLastFrameCallback(Callback callback) {
    lastFrameCallback_.set(std::move(callback));
}

// An empty name stands for the whole timeline, so its callback runs when `play(playback)` reaches
// the end.
void Timeline::setAnimationEndCallback(std::string animation, Callback callback) {
    endCallbacks_[std::move(animation)].set(std::move(callback));
}

void Timeline::setFrameEventCallback(std::function<void(const std::string& event)> callback) {
    eventCallback_.set(std::move(callback));
}

// Without a live target the choice just waits for `start`. With one, the restart also raises
// `interruptions_`, which ends an `advance` that is under way.
void Timeline::select(Selection selection) {
    selection_ = std::move(selection);
    if (Node* target = target_.get()) start(*target);
}

void Timeline::start(Node& target) {
    ++interruptions_;
    target_ = &target;
    if (!selection_) return;
    // Must precede `rewind`, which shows the first frame through these bindings.
    bindTracks(target);
    rewind(selection_->firstFrame);
}

double Timeline::advance(Node& /*target*/, double seconds) {
    // The result is the time left over once the action is done. With nothing to play, that is the
    // whole step.
    if (!selection_) return reportEnd() ? seconds : kStillRunning;
    const double first = selection_->firstFrame;
    const double last = selection_->lastFrame;
    const double reached = snappedToWhole(frame_ + seconds * data_->framesPerSecond);
    frame_ = std::min(reached, last);
    showFrame();
    // Events up to the last frame go out before the end is reported. After an interruption
    // `frame_` and `selection_` may belong to a new run, so nothing below may touch them.
    if (!reportEvents() || reached < last || !reportEnd()) return kStillRunning;
    // With a last frame of 60 at 30 frames per second, reaching 61.5 leaves 0.05 s.
    if (!isEndless()) return (reached - last) / data_->framesPerSecond;
    // A loop from 10 to 40 that reaches 47 goes on at 17. The remainder drops whole rounds when a
    // step is very long, and `isEndless` has ruled out a length of zero.
    rewind(first + std::fmod(reached - last, last - first));
    return kStillRunning;
}

// The selection stays, so a later `start` plays it again from its first frame.
void Timeline::stop(Node& /*target*/) {
    ++interruptions_;
    target_ = {};
}

// A loop of no length has nothing to repeat, and would keep a still screen awake.
bool Timeline::isEndless() const {
    return selection_ && selection_->playback == Playback::Loop &&
           selection_->lastFrame > selection_->firstFrame;
}

// A loop that moves only hidden nodes, and tells nobody, lets a still screen sleep.
double Timeline::idleSeconds() const {
    const auto shows = [](const Binding& binding) {
        const Node* node = binding.node.get();
        return node && binding.track->showsOn(*node);
    };
    const bool isNoticed = !isEndless() || hasListener() || std::ranges::any_of(bindings_, shows);
    return isNoticed ? 0 : std::numeric_limits<double>::infinity();
}

bool Timeline::hasListener() const {
    const auto isSet = [](const auto& entry) { return static_cast<bool>(entry.second); };
    return lastFrameCallback_ || eventCallback_ || std::ranges::any_of(endCallbacks_, isSet);
}

// A named animation skips tracks without a key in its range, so the nodes of other animations
// aren't moved. A missing node costs its own track and no more. The empty `shownKey` makes the
// first frame apply pictures and visibility afresh.
void Timeline::bindTracks(Node& target) {
    bindings_.clear();
    const bool isWhole = selection_->animation.empty();
    for (const Track& track : data_->tracks) {
        if (!isWhole && !track.hasKeyWithin({selection_->firstFrame, selection_->lastFrame})) continue;
        Node* node = track.nodeName().empty() ? &target : target.descendantNamed(track.nodeName());
        if (node) {
            bindings_.push_back({&track, node, std::nullopt});
        } else {
            logFault(R"({}: no node "{}" below "{}" to animate)", file_, track.nodeName(), target.name());
        }
    }
}

void Timeline::rewind(double frame) {
    const auto& events = data_->events;
    // Searches from the selection's first frame, not from `frame`. After a loop from 10 to 40
    // resumes at 17, the events from 10 to 17 are thus still due and go out on the next `advance`.
    const auto next =
        std::ranges::lower_bound(events, selection_->firstFrame, {}, &TimelineData::Event::frame);
    nextEvent_ = static_cast<std::size_t>(next - events.begin());
    frame_ = frame;
    showFrame();
}

void Timeline::showFrame() {
    for (Binding& binding : bindings_) {
        if (Node* node = binding.node.get()) binding.track->show(*node, frame_, binding.shownKey);
    }
}

bool Timeline::reportEvents() {
    const unsigned before = interruptions_;
    const auto& events = data_->events;
    while (interruptions_ == before && nextEvent_ < events.size() && events[nextEvent_].frame <= frame_) {
        // The index moves on before the callback runs, so a restart from inside it can set
        // `nextEvent_` without being overwritten.
        eventCallback_(events[nextEvent_++].name);
    }
    return interruptions_ == before;
}

bool Timeline::reportEnd() {
    const unsigned before = interruptions_;
    // Taken first: a callback that the end callback sets is meant for the next animation.
    const Slot<> lastFrameCallback = lastFrameCallback_;
    // Both callbacks run even if the first one restarts the timeline; the result tells the caller.
    // The lookup adds an empty slot for an animation without a callback.
    if (selection_) endCallbacks_[selection_->animation]();
    lastFrameCallback();
    return interruptions_ == before;
}

}  // namespace vaultlark
