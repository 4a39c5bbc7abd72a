// A scene file's animation, as an action. Choose what to play, then run it on the node that holds the
// animated nodes.
#pragma once

#include <map>
#include <memory>
#include <optional>

#include "stage/actions/Actions.h"
#include "stage/scene/Slot.h"

namespace vaultlark {

class Track;
struct TimelineData;

enum class Playback { Once, Loop };

// Played once, the action is done at its last frame; to play more after that, choose again and run it again.
// Choosing while it runs, also from one of its callbacks, starts the new choice at once. Run without a
// choice, it moves nothing and is at its last frame.
class Timeline : public Action {
public:
    Timeline(std::string file, std::shared_ptr<const TimelineData> data);

    // The whole timeline, from frame 0.
    void play(Playback playback);
    // False, with a log line and no change, when there is no such animation.
    bool play(std::string_view animation, Playback playback);

    // Called once each time the last frame is reached, also by an empty timeline.
    void setLastFrameCallback(Callback callback);
    void setAnimationEndCallback(std::string animation, Callback callback);
    void setFrameEventCallback(std::function<void(const std::string& event)> callback);

    void start(Node& target) override;
    double advance(Node& target, double seconds) override;
    void stop(Node& target) override;
    bool isEndless() const override;
    double idleSeconds() const override;

private:
    struct Selection {
        // Empty for the whole timeline.
        std::string animation;
        double firstFrame = 0;
        double lastFrame = 0;
        Playback playback = Playback::Once;
    };

    struct Binding {
        const Track* track = nullptr;
        WeakPtr<Node> node;
        std::optional<std::size_t> shownKey;
    };

    void select(Selection selection);
    bool hasListener() const;
    void bindTracks(Node& target);
    void rewind(double frame);
    void showFrame();
    // Both are false when a callback has stopped or restarted the timeline.
    bool reportEvents();
    bool reportEnd();

    std::string file_;
    std::shared_ptr<const TimelineData> data_;
    std::optional<Selection> selection_;
    WeakPtr<Node> target_;
    std::vector<Binding> bindings_;
    double frame_ = 0;
    std::size_t nextEvent_ = 0;
    // Counts the starts and stops, so that `advance` notices those made by its callbacks.
    unsigned interruptions_ = 0;
    Slot<> lastFrameCallback_;
    std::map<std::string, Slot<>> endCallbacks_;
    Slot<const std::string&> eventCallback_;
};

}  // namespace vaultlark
