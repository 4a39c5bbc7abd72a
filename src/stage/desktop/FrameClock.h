// Paces the director by real time: when the next frame is due, and how much time each step may take.
// All times are seconds on one steady clock.
#pragma once

namespace vaultlark {

class FrameClock {
public:
    explicit FrameClock(double now) : lastStep_(now), nextFrame_(now) {}

    // Infinity while the stage has nothing to do and no frame is wanted.
    double nextFrameTime(bool isWanted) const;
    void stepFrame(double now);
    // Before input: lets the time of a sleep pass, so that what the input starts isn't credited with it.
    void catchUp(double now);
    // After input, which may have ended the sleep.
    void noteInput();

private:
    void stepTo(double now);

    double lastStep_;
    // The earliest that the frame interval allows.
    double nextFrame_;
    // How long the stage said that it could sleep, when it was last stepped.
    double idleSeconds_ = 0;
};

}  // namespace vaultlark
