// A particle system, described by a particle file. It emits from its origin as soon as it is on the stage.
// Particles stay behind when the system moves in its parent, so a moving one leaves a trail.
#pragma once

#include "stage/render/ParticleRecipe.h"
#include "stage/scene/Node.h"

namespace vaultlark {

class Particles : public Node {
public:
    // None, with a log line, when the file is missing or malformed.
    static Particles* load(std::string_view file);

    explicit Particles(ParticleRecipe recipe);

    // Seconds of emission; below 0 is endless.
    float duration() const;
    void setRemoveWhenFinished(bool remove);
    void start();
    // Living particles play out.
    void stop();
    // Drops the living particles and emits from the beginning.
    void restart();
    bool isEmitting() const;
    std::size_t particleCount() const;

protected:
    void onEnter() override;
    void draw(Canvas& canvas) override;
    Node* cloneSelf() const override;

private:
    // Fixed at birth; where a particle is and how it looks follow from its age.
    struct Particle {
        double bornAt;
        float life;
        Vec2 emitterInParent;
        Vec2 start;
        Vec2 velocity;
        float startSize, endSize, spin;
    };

    void keepTicking();
    void tick();
    void emit(float seconds);
    Particle newParticle(double bornAt);
    float pick(Spread spread);

    ParticleRecipe recipe_;
    std::vector<Particle> particles_;
    bool emitting_ = true;
    bool removeWhenFinished_ = false;
    double lastTick_ = 0;
    float emittedSeconds_ = 0;
    // The fraction of a particle that is owed to the next frame.
    float owed_ = 0;
    unsigned randomState_ = 0;
};

}  // namespace vaultlark
