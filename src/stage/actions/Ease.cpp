// The easing curves. Each is written as its slow start; the other forms are mirrored from that.
#include <cmath>
#include <numbers>

#include "stage/actions/Actions.h"

namespace vaultlark {
namespace {

using Curve = float (*)(float);

float quadratic(float t) {
    return t * t;
}

float back(float t) {
    // Swings back by a tenth of the way.
    constexpr float kPull = 1.70158F;
    return t * t * ((kPull + 1) * t - kPull);
}

float circle(float t) {
    return 1 - std::sqrt(1 - t * t);
}

float elastic(float t) {
    constexpr float kPeriod = 0.3F;
    constexpr float kDoublings = 10;
    return std::exp2(kDoublings * (t - 1)) * std::cos((t - 1) * 2 * std::numbers::pi_v<float> / kPeriod);
}

// Three hops, each twice as long as the one before, and the rise of a fourth.
float bounce(float t) {
    constexpr float kLastRise = 4.0F / 11;
    float halfHop = kLastRise / 8;
    while (halfHop < kLastRise && t > 2 * halfHop) {
        t -= 2 * halfHop;
        halfHop *= 2;
    }
    return t * (2 * halfHop - t) / (kLastRise * kLastRise);
}

float out(Curve curve, float t) {
    return 1 - curve(1 - t);
}

float inOut(Curve curve, float t) {
    return t < 0.5F ? curve(2 * t) / 2 : 1 - curve(2 - 2 * t) / 2;
}

}  // namespace

float eased(Ease ease, float progress) {
    if (progress <= 0) return 0;
    if (progress >= 1) return 1;
    switch (ease) {
        case Ease::Linear: break;
        case Ease::In: return quadratic(progress);
        case Ease::Out: return out(quadratic, progress);
        case Ease::InOut: return inOut(quadratic, progress);
        case Ease::BackIn: return back(progress);
        case Ease::BackOut: return out(back, progress);
        case Ease::BackInOut: return inOut(back, progress);
        case Ease::CircleIn: return circle(progress);
        case Ease::CircleOut: return out(circle, progress);
        case Ease::ElasticIn: return elastic(progress);
        case Ease::ElasticOut: return out(elastic, progress);
        case Ease::Bounce: return out(bounce, progress);
    }
    return progress;
}

}  // namespace vaultlark
