/*
 * Emits particles from a scheduled tick and draws them from their birth values and age, so nothing
 * moves them step by step. A tick drops the dead, emits new ones and asks for a redraw; when
 * emission is over and no particle is left, it unschedules itself. Starting and entering the stage
 * schedule it again. Births, deaths and drawing all go by the director's clock, with lastTick_ as
 * the present moment.
 */
#include "stage/render/Particles.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "stage/render/Canvas.h"
#include "stage/scene/Director.h"
#include "stage/services/Device.h"

namespace vaultlark {
namespace {

constexpr const char* kTickKey = "particles";
constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

// The share must lie within 0 and 1 for the result to fit a channel. Halfway from 0 to 255 is
// 127.5, which rounds to 128.
Color blendOf(Color from, Color to, float share) {
    const auto channel = [share](float a, float b) {
        return static_cast<std::uint8_t>(std::lround(std::lerp(a, b, share)));
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

}  // namespace

Particles* Particles::load(std::string_view file) {
    std::optional<ParticleRecipe> recipe = ParticleRecipe::load(file);
    return recipe ? create<Particles>(std::move(*recipe)) : nullptr;
}

Particles::Particles(ParticleRecipe recipe) : recipe_(std::move(recipe)) {}

float Particles::duration() const {
    return recipe_.duration;
}

void Particles::setRemoveWhenFinished(bool remove) {
    removeWhenFinished_ = remove;
}

void Particles::start() {
    // Starting again while emitting leaves the elapsed time alone, so it doesn't prolong the
    // emission.
    if (!emitting_) emittedSeconds_ = 0;
    emitting_ = true;
    keepTicking();
}

void Particles::stop() {
    emitting_ = false;
}

void Particles::restart() {
    particles_.clear();
    // Stopping first makes start() count the duration from 0 again.
    stop();
    start();
    director().requestRedraw();
}

bool Particles::isEmitting() const {
    return emitting_;
}

std::size_t Particles::particleCount() const {
    return particles_.size();
}

void Particles::onEnter() {
    randomState_ = randomNumber();
    keepTicking();
}

void Particles::keepTicking() {
    if (!isRunning() || isScheduled(kTickKey)) return;
    // The time without ticks must not count, or the first tick would emit for all of it at once.
    lastTick_ = director().now();
    schedule(kTickKey, 0, [this] { tick(); });
}

void Particles::tick() {
    const double now = director().now();
    const auto seconds = static_cast<float>(now - std::exchange(lastTick_, now));
    // The dead go before emission, since they would take up room under the particle count.
    std::erase_if(particles_,
                  [now](const Particle& particle) { return now - particle.bornAt >= particle.life; });
    if (emitting_) emit(seconds);
    if (isShowing()) director().requestRedraw();
    if (emitting_ || !particles_.empty()) return;
    unschedule(kTickKey);
    if (removeWhenFinished_) removeFromParent();
}

void Particles::emit(float seconds) {
    // lastTick_ is already the present, so this is where the frame began. It is worked out before
    // the duration shortens the seconds. Four births in 0.02 seconds then come 0.005 apart.
    const double from = lastTick_ - seconds;
    // The last frame counts in part: at 1.95 of 2 seconds, a frame of 0.1 emits for 0.05.
    if (recipe_.duration >= 0 && emittedSeconds_ + seconds >= recipe_.duration) {
        seconds = std::max(recipe_.duration - emittedSeconds_, 0.F);
        emitting_ = false;
    }
    emittedSeconds_ += seconds;
    float due = 0;
    // At 50 a second, a frame of 0.016 is due 0.8 of a particle. With 0.4 owed that makes 1.2: one
    // is born and 0.2 stays owed.
    owed_ = std::modf(owed_ + recipe_.rate * seconds, &due);
    // Births that find no room under the count are dropped, not owed.
    const auto births =
        static_cast<int>(std::min(due, static_cast<float>(recipe_.count - particles_.size())));
    // Spread over the frame, so that a stream doesn't come in clumps.
    for (int i = 1; i <= births; ++i) particles_.push_back(newParticle(from + double{seconds} * i / births));
}

Particles::Particle Particles::newParticle(double bornAt) {
    const float angle = pick(recipe_.angle) * kRadiansPerDegree;
    return {.bornAt = bornAt,
            .life = pick(recipe_.life),
            .emitterInParent = toParent().apply({}),
            .start = {pick(recipe_.x), pick(recipe_.y)},
            .velocity = Vec2{std::cos(angle), std::sin(angle)} * pick(recipe_.speed),
            .startSize = pick(recipe_.startSize),
            .endSize = pick(recipe_.endSize),
            .spin = pick(recipe_.spin)};
}

float Particles::pick(Spread spread) {
    const float share = static_cast<float>(rand_r(&randomState_)) / static_cast<float>(RAND_MAX);
    // A middle of 90 with a range of 10 gives 80 for a share of 0, 90 for 0.5 and 100 for 1.
    return spread.middle + spread.range * (2 * share - 1);
}

void Particles::draw(Canvas& canvas) {
    // Birthplaces are kept in the parent's coordinates, but drawing happens in the node's own.
    // Start, velocity and gravity are added after the conversion, so they do follow the node's
    // present turn and scale.
    const Affine fromParent = toParent().inverse();
    const Blend blend = recipe_.additive ? Blend::Additive : Blend::Normal;
    for (const Particle& particle : particles_) {
        // The newest particle is born at lastTick_ itself, and rounding could put it slightly
        // later.
        const auto age = static_cast<float>(std::max(lastTick_ - particle.bornAt, 0.0));
        // Also skips a life that its spread took to 0 or below, which keeps the division below
        // sound.
        if (age >= particle.life) continue;
        const float share = age / particle.life;
        const Vec2 place = fromParent.apply(particle.emitterInParent) + particle.start +
                           particle.velocity * age + recipe_.gravity * (age * age / 2);
        const float width = std::lerp(particle.startSize, particle.endSize, share);
        const Size size{width, width * recipe_.picture.size().height / recipe_.picture.size().width};
        const float turn = particle.spin * age * kRadiansPerDegree;
        canvas.push({std::cos(turn), -std::sin(turn), std::sin(turn), std::cos(turn), place.x, place.y},
                    blendOf(recipe_.startColor, recipe_.endColor, share));
        canvas.drawPicture(recipe_.picture, {size.center() * -1, size}, kWhite, blend);
        canvas.pop();
    }
}

Node* Particles::cloneSelf() const {
    auto* copy = create<Particles>(recipe_);
    copy->emitting_ = emitting_;
    copy->removeWhenFinished_ = removeWhenFinished_;
    return copy;
}

}  // namespace vaultlark
