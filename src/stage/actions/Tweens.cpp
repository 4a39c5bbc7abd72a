// The actions that change a node's placement or looks over time.
#include <algorithm>
#include <cmath>

#include "stage/actions/Actions.h"

namespace vaultlark {
namespace {

// Told the progress once a frame. It may keep state from one frame to the next.
using Update = std::function<void(Node& node, float progress)>;

// Defers a change in two stages: the plan runs in begin(), reads the node there and returns the
// function that update() calls with each progress. Running the action again replaces update_, so
// start values and state kept inside it are made anew from the node as it is by then.
class Tween : public IntervalAction {
public:
    // The plan is made from the node as it is when the action begins.
    Tween(float seconds, std::function<Update(const Node&)> plan)
        : IntervalAction(seconds), plan_(std::move(plan)) {}

private:
    void begin(Node& target) override { update_ = plan_(target); }
    void update(Node& target, float progress) override { update_(target, progress); }

    std::function<Update(const Node&)> plan_;
    Update update_;
};

// Each of the blinks hides the node for its first half and shows it for its second.
class Blink : public IntervalAction {
public:
    Blink(float seconds, int times) : IntervalAction(seconds), times_(static_cast<float>(times)) {}

    void stop(Node& target) override {
        // An action stopped in a hidden half would leave the node invisible. The flag limits this
        // to hiding done here, so a node that something else has hidden isn't shown by a stop.
        if (std::exchange(hiding_, false)) target.setVisible(true);
    }

private:
    void update(Node& target, float progress) override {
        // With 2 blinks, progress 0.2 gives 0.4 and hides the node, and 0.3 gives 0.6 and shows
        // it. Progress 1 is visible whatever the count, and a count of zero or less hides nothing.
        hiding_ = progress < 1 && times_ > 0 && std::fmod(progress * times_, 1.0F) < 0.5F;
        target.setVisible(!hiding_);
    }

    float times_;
    bool hiding_ = false;
};

// Something of a node that tweens change, seen as a pair of numbers.
struct Property {
    // Plain function pointers, so that a property can be a constant and is cheap to copy into the
    // closures below.
    Vec2 (*get)(const Node&);
    void (*set)(Node&, Vec2);
};

constexpr Property kPosition{[](const Node& node) { return node.position(); },
                             [](Node& node, Vec2 value) { node.setPosition(value); }};
constexpr Property kScale{[](const Node& node) { return node.scale(); },
                          [](Node& node, Vec2 value) { node.setScale(value); }};
// The angle travels in x. The y is zero when read and ignored when written.
constexpr Property kRotation{[](const Node& node) {
                                 return Vec2{node.rotation(), 0};
                             },
                             [](Node& node, Vec2 value) { node.setRotation(value.x); }};
constexpr Property kSize{[](const Node& node) {
                             return Vec2{node.contentSize().width, node.contentSize().height};
                         },
                         [](Node& node, Vec2 value) {
                             node.setContentSize({value.x, value.y});
                         }};

Vec2 mix(Vec2 from, Vec2 to, float progress) {
    return {std::lerp(from.x, to.x, progress), std::lerp(from.y, to.y, progress)};
}

std::uint8_t mix(std::uint8_t from, std::uint8_t to, float progress) {
    // A curve that overshoots, such as the back one, can carry the value out of range: from 200 to
    // 250 at progress 1.2 is 260, which the cast alone would wrap to 4. The clamp makes it 255.
    return static_cast<std::uint8_t>(std::clamp(std::lround(std::lerp(from, to, progress)), 0L, 255L));
}

// Multiples of a power of two add without rounding, which lets overlapping by-actions land exactly.
Vec2 snapped(Vec2 offset) {
    // An offset of 0.3 becomes 77/256, about 0.3008. A float has 24 bits, so it holds such steps
    // exactly up to 65536.
    constexpr float kStepsPerUnit = 256;
    return Vec2{std::round(offset.x * kStepsPerUnit), std::round(offset.y * kStepsPerUnit)} *
           (1 / kStepsPerUnit);
}

struct Hops {
    float height = 0;
    int count = 0;

    // A parabola for each hop, zero at both ends and at full height halfway: with 2 hops, progress
    // 0.25 is the top of the first. Progress 1 leaves no remainder, so the last hop ends on the
    // ground. A count of zero gives no lift, which is what the default relies on.
    Vec2 liftAt(float progress) const {
        const float hop = std::fmod(progress * static_cast<float>(count), 1.0F);
        return {0, 4 * height * hop * (1 - hop)};
    }
};

// Every frame is worked out from the start and the goal alone, so a change that something else
// makes to the same property meanwhile is overwritten. At progress 1 std::lerp gives the goal
// itself.
IntervalAction* changeTo(float seconds, Property property, Vec2 goal, Hops hops = {}) {
    return create<Tween>(seconds, [=](const Node& start) {
        return [=, from = property.get(start)](Node& node, float progress) {
            property.set(node, mix(from, goal, progress) + hops.liftAt(progress));
        };
    });
}

// Adds to the property instead of owning it, so several of these can run on one node at once. Here
// last is what this action wrote, and any difference found from it is someone else's and moves the
// base. From 100 by 40, the halfway frame writes 120; if another action makes that 125, the base
// becomes 105 and the end 145.
IntervalAction* changeBy(float seconds, Property property, Vec2 delta, Hops hops = {}) {
    return create<Tween>(seconds, [=](const Node& start) {
        return
            [=, base = property.get(start), last = property.get(start)](Node& node, float progress) mutable {
                // Whatever else has changed the node since the last frame is kept.
                base = base + (property.get(node) - last);
                // The end adds the delta as it was given, so the whole change isn't rounded to a
                // step.
                last = base + (progress == 1 ? delta : snapped(delta * progress + hops.liftAt(progress)));
                property.set(node, last);
            };
    });
}

// A change from zero can't be told as a factor, so it counts as none.
float ratio(float value, float reference) {
    return reference == 0 ? 1 : value / reference;
}

}  // namespace

namespace act {

IntervalAction* moveTo(float seconds, Vec2 position) {
    return changeTo(seconds, kPosition, position);
}

IntervalAction* moveBy(float seconds, Vec2 delta) {
    return changeBy(seconds, kPosition, delta);
}

IntervalAction* rotateTo(float seconds, float degrees) {
    return create<Tween>(seconds, [=](const Node& start) {
        const float from = start.rotation();
        float turn = std::fmod(degrees - from, 360.0F);
        // Takes the shorter way round: from 350 to 10 the difference is -340, which becomes a turn
        // of 20. A half turn keeps its sign.
        if (std::abs(turn) > 180) turn -= std::copysign(360.0F, turn);
        return [=](Node& node, float progress) {
            // The last frame sets the angle asked for, 10 in that example, and not the equivalent
            // 370 that the turn adds up to.
            node.setRotation(progress == 1 ? degrees : from + turn * progress);
        };
    });
}

IntervalAction* rotateBy(float seconds, float degrees) {
    return changeBy(seconds, kRotation, {degrees, 0});
}

IntervalAction* scaleTo(float seconds, Vec2 scale) {
    return changeTo(seconds, kScale, scale);
}

IntervalAction* scaleTo(float seconds, float scale) {
    return scaleTo(seconds, {scale, scale});
}

// The counterpart of changeBy for factors: what others did since the last frame is read as a ratio
// and multiplied into the base. From 2 by 3, the halfway frame writes 4; if something doubles that
// to 8, the base becomes 4 and the end 12.
IntervalAction* scaleBy(float seconds, Vec2 factor) {
    return create<Tween>(seconds, [=](const Node& start) {
        return [=, base = start.scale(), last = start.scale()](Node& node, float progress) mutable {
            base = {base.x * ratio(node.scale().x, last.x), base.y * ratio(node.scale().y, last.y)};
            last = mix(base, {base.x * factor.x, base.y * factor.y}, progress);
            node.setScale(last);
        };
    });
}

IntervalAction* scaleBy(float seconds, float factor) {
    return scaleBy(seconds, {factor, factor});
}

IntervalAction* resizeTo(float seconds, Size size) {
    return changeTo(seconds, kSize, {size.width, size.height});
}

IntervalAction* resizeBy(float seconds, Size delta) {
    return changeBy(seconds, kSize, {delta.width, delta.height});
}

IntervalAction* jumpTo(float seconds, Vec2 position, float height, int jumps) {
    return changeTo(seconds, kPosition, position, {height, jumps});
}

IntervalAction* jumpBy(float seconds, Vec2 delta, float height, int jumps) {
    return changeBy(seconds, kPosition, delta, {height, jumps});
}

IntervalAction* fadeTo(float seconds, std::uint8_t opacity) {
    return create<Tween>(seconds, [=](const Node& start) {
        return [=, from = start.opacity()](Node& node, float progress) {
            node.setOpacity(mix(from, opacity, progress));
        };
    });
}

// Starts from the opacity that the node has, not from zero, so an opaque node shows no change.
IntervalAction* fadeIn(float seconds) {
    return fadeTo(seconds, 255);
}

IntervalAction* fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

IntervalAction* tintTo(float seconds, Color color) {
    return create<Tween>(seconds, [=](const Node& start) {
        return [=, from = start.color()](Node& node, float progress) {
            node.setColor({mix(from.r, color.r, progress), mix(from.g, color.g, progress),
                           mix(from.b, color.b, progress)});
        };
    });
}

IntervalAction* blink(float seconds, int times) {
    return create<Blink>(seconds, times);
}

// The control points are positions like the end, not offsets from the start. The four weights add
// up to 1, at halfway 1/8, 3/8, 3/8 and 1/8, and the curve begins at the node's own position.
IntervalAction* bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end) {
    return create<Tween>(seconds, [=](const Node& start) {
        return [=, from = start.position()](Node& node, float t) {
            const float u = 1 - t;
            node.setPosition(from * (u * u * u) + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) +
                             end * (t * t * t));
        };
    });
}

}  // namespace act
}  // namespace vaultlark
