// A scene file's animation, as an action. Choose what to play, then run it on the node that holds the
// animated nodes.
#pragma once

#include "stage/actions/Actions.h"

namespace vaultlark {

enum class Playback { Once, Loop };

// Played once, the action is done at its last frame; to play more after that, choose again and run it again.
class Timeline : public Action {
public:
    // The whole timeline, from frame 0.
    void play(Playback playback);
    // False, with a log line and no change, when there is no such animation.
    bool play(std::string_view animation, Playback playback);
    bool hasAnimation(std::string_view animation) const;

    // Called once each time the last frame is reached, also by an empty timeline.
    void setLastFrameCallback(Callback callback);
    void setAnimationEndCallback(std::string animation, Callback callback);
    void setFrameEventCallback(std::function<void(const std::string& event)> callback);
};

}  // namespace vaultlark
