// Timed actions, run with `Node::runAction`. Each is made by a function of `act` and runs once, on one node.
#pragma once

#include <vector>

#include "stage/scene/Node.h"

namespace vaultlark {

class Action : public RefCounted {
public:
    int tag() const;
    // Returns the action.
    Action* withTag(int tag);

    // Also starts the action over.
    virtual void start(Node& target) = 0;
    // Advances; returns the seconds that are left over once the action is done, else a negative number.
    virtual double advance(Node& target, double seconds) = 0;
    virtual bool isEndless() const { return false; }
};

// An action of a fixed duration that is told its progress, from 0 to exactly 1.
class IntervalAction : public Action {
public:
    explicit IntervalAction(float seconds);
    float duration() const;

    void start(Node& target) final;
    double advance(Node& target, double seconds) final;

protected:
    virtual void begin(Node& /*target*/) {}
    virtual void update(Node& target, float progress) = 0;
};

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
    ElasticOut,
    Bounce
};
float eased(Ease ease, float progress);

namespace act {

IntervalAction* moveTo(float seconds, Vec2 position);
IntervalAction* moveBy(float seconds, Vec2 delta);
// Takes the shorter way round.
IntervalAction* rotateTo(float seconds, float degrees);
IntervalAction* rotateBy(float seconds, float degrees);
IntervalAction* scaleTo(float seconds, Vec2 scale);
IntervalAction* scaleTo(float seconds, float scale);
IntervalAction* scaleBy(float seconds, Vec2 factor);
IntervalAction* resizeTo(float seconds, Size size);
IntervalAction* resizeBy(float seconds, Size delta);
IntervalAction* jumpTo(float seconds, Vec2 position, float height, int jumps);
IntervalAction* jumpBy(float seconds, Vec2 delta, float height, int jumps);
IntervalAction* fadeTo(float seconds, std::uint8_t opacity);
IntervalAction* fadeIn(float seconds);
IntervalAction* fadeOut(float seconds);
IntervalAction* tintTo(float seconds, Color color);
IntervalAction* blink(float seconds, int times);
// A cubic curve through absolute points.
IntervalAction* bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end);
IntervalAction* delay(float seconds);
IntervalAction* ease(Ease ease, IntervalAction* action);

Action* call(Callback callback);
Action* removeSelf();
Action* sequence(const std::vector<Action*>& actions);
Action* spawn(const std::vector<Action*>& actions);
Action* repeatForever(Action* action);
// A delay, then a call.
Action* after(float seconds, Callback callback);

}  // namespace act
}  // namespace vaultlark
