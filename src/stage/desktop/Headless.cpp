/*
 * Runs the stage without a window, on time that passes only when a caller steps it, one frame
 * interval at a time. The context gets silent audio, whose record of effects and music can be read
 * back, and message boxes are collected as texts. Taps and drags go straight to the director and
 * step it as they go. Pictures are made on demand by a viewport of the screen's size.
 */
#include "stage/desktop/Headless.h"

#include <cmath>

#include "stage/desktop/Viewport.h"
#include "stage/services/SilentAudio.h"

namespace vaultlark {
namespace {

int framesIn(double seconds) {
    // A time that is a whole number of frames but for rounding doesn't take one more.
    constexpr double kRoundingFrames = 1e-3;
    // A quotient of 6.0005 gives 6 frames and 6.2 gives 7. Zero seconds give none.
    return static_cast<int>(std::ceil(seconds / director().frameInterval() - kRoundingFrames));
}

}  // namespace

Headless::Headless(ContextOptions options, Size screen)
    : Headless(std::move(options), screen, std::make_unique<SilentAudio>()) {}

// The reference has to be taken before the pointer is moved on to the context.
Headless::Headless(ContextOptions options, Size screen, std::unique_ptr<SilentAudio> audio)
    : screen_(screen), audio_(*audio), context_(std::move(options), std::move(audio)) {
    director().setVisibleSize(screen);
    context_.setDeviceHooks({.showMessageBox = [this](std::string_view message, std::string_view /*title*/) {
        messages_.emplace_back(message);
    }});
}

Headless::~Headless() = default;

void Headless::step(int frames) {
    for (int frame = 0; frame < frames; ++frame) director().step(director().frameInterval());
}

void Headless::advance(double seconds) {
    step(framesIn(seconds));
}

// False means still busy at the limit. A limit of zero only asks, without a step.
bool Headless::settle(double limitSeconds) {
    for (int left = framesIn(limitSeconds); left > 0 && director().isBusy(); --left) step();
    return !director().isBusy();
}

void Headless::touch(TouchPhase phase, Vec2 world) {
    director().dispatchTouch(phase, world);
}

void Headless::tap(Vec2 world) {
    touch(TouchPhase::Began, world);
    touch(TouchPhase::Ended, world);
    step();
}

void Headless::drag(Vec2 from, Vec2 to, int frames) {
    touch(TouchPhase::Began, from);
    // With 4 frames the moves lie 3/4, 1/2, 1/4 and 0 of the way back from the end, so the last is
    // exactly on it. Zero frames skip the loop, and with it the division.
    for (int left = frames - 1; left >= 0; --left) {
        step();
        touch(TouchPhase::Moved, to + (from - to) * (static_cast<float>(left) / static_cast<float>(frames)));
    }
    touch(TouchPhase::Ended, to);
    step();
}

void Headless::draw() {
    Viewport(screen_).screenshot();
}

Color Headless::pixelAt(Vec2 world) {
    const Viewport viewport(screen_);
    const Vec2 pixel = viewport.worldToPixels().apply(world);
    // The pixel to the upper right of the point, so that the world's origin is on the screen.
    return viewport.screenshot().colorAt(static_cast<int>(std::floor(pixel.x)),
                                         static_cast<int>(std::ceil(pixel.y)) - 1);
}

bool Headless::saveScreenshot(const std::string& pngPath) {
    return Viewport(screen_).screenshot().savePng(pngPath);
}

const std::vector<std::string>& Headless::playedEffects() const {
    return audio_.playedEffects();
}

std::vector<std::string> Headless::takePlayedEffects() {
    return audio_.takePlayedEffects();
}

const std::string& Headless::playingMusic() const {
    return audio_.playingMusic();
}

const std::vector<std::string>& Headless::messages() const {
    return messages_;
}

}  // namespace vaultlark
