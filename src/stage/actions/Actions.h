// Timed actions, run with `Node::runAction`. Each is made by a function of `act` and runs once, on one node.
#pragma once

#include <vector>

#include "stage/scene/Node.h"

namespace vaultlark {

enum class Ease {
    Linear,
    In,
    Out,
    InOut,
    BackIn,
    BackOut,
    BackInOut,
    CircleIn,
    CircleOut,
    ElasticIn,
    ElasticOut,
    Bounce
};
// Gives exactly 0 and 1 at the ends; the back and elastic curves overshoot in between.
float eased(Ease ease, float progress);

class Action : public RefCounted {
public:
    // What `advance` returns while there is more to do.
    static constexpr double kStillRunning = -1;

    int tag() const { return tag_; }
    // Returns the action.
    Action* withTag(int tag);

    // Also starts the action over.
    virtual void start(Node& target) = 0;
    // Advances; returns the seconds that are left over once the action is done, else a negative number.
    virtual double advance(Node& target, double seconds) = 0;
    // The run is over, whether done or cut short. It may be told so from within `advance`, by a callback.
    virtual void stop(Node& /*target*/) {}
    virtual bool isEndless() const { return false; }
    // For how long the action will only wait, so that the loop can sleep.
    virtual double idleSeconds() const { return 0; }

private:
    friend class Node;

    int tag_ = 0;
    WeakPtr<Job> run_;
};

// An action of a fixed duration that is told its progress, from 0 to exactly 1.
class IntervalAction : public Action {
public:
    explicit IntervalAction(float seconds);
    float duration() const { return duration_; }
    void setEase(Ease ease) { ease_ = ease; }

    void start(Node& target) final;
    double advance(Node& target, double seconds) final;

protected:
    double remainingSeconds() const;
    // Called in the first frame, which is when an action reads where it starts from.
    virtual void begin(Node& /*target*/) {}
    virtual void update(Node& target, float progress) = 0;

private:
    float duration_;
    Ease ease_ = Ease::Linear;
    double elapsed_ = 0;
    bool begun_ = false;
};

// A to-action lands exactly on its goal. A by-action adds to whatever else changes the node meanwhile, so
// overlapping ones add up. An action of no length is done in its first frame.
namespace act {

IntervalAction* moveTo(float seconds, Vec2 position);
IntervalAction* moveBy(float seconds, Vec2 delta);
// Takes the shorter way round, so a whole turn needs `rotateBy`. It ends on the very number given.
IntervalAction* rotateTo(float seconds, float degrees);
IntervalAction* rotateBy(float seconds, float degrees);
IntervalAction* scaleTo(float seconds, Vec2 scale);
IntervalAction* scaleTo(float seconds, float scale);
IntervalAction* scaleBy(float seconds, Vec2 factor);
IntervalAction* scaleBy(float seconds, float factor);
IntervalAction* resizeTo(float seconds, Size size);
IntervalAction* resizeBy(float seconds, Size delta);
IntervalAction* jumpTo(float seconds, Vec2 position, float height, int jumps);
IntervalAction* jumpBy(float seconds, Vec2 delta, float height, int jumps);
IntervalAction* fadeTo(float seconds, std::uint8_t opacity);
IntervalAction* fadeIn(float seconds);
IntervalAction* fadeOut(float seconds);
IntervalAction* tintTo(float seconds, Color color);
// Hidden, then shown, that many times. It leaves the node visible, also when it is stopped.
IntervalAction* blink(float seconds, int times);
// A cubic curve through absolute points.
IntervalAction* bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end);
IntervalAction* delay(float seconds);
// Returns the action. To ease a spawn, ease each of its parts.
IntervalAction* ease(Ease ease, IntervalAction* action);

Action* call(Callback callback);
Action* removeSelf();
// Time left over by one part goes to the next, so the whole takes exactly the sum. Once a part has stopped
// the sequence or removed its node, the rest does not run. Parts that are none are skipped.
Action* sequence(const std::vector<Action*>& actions);
Action* spawn(const std::vector<Action*>& actions);
Action* repeatForever(Action* action);
// A delay, then a call.
Action* after(float seconds, Callback callback);

}  // namespace act
}  // namespace vaultlark
