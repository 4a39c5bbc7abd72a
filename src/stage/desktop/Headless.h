// The stage without a window or a sound card, on a stepped clock. It owns a context.
#pragma once

#include <vector>

#include "stage/scene/Director.h"
#include "stage/services/Context.h"

namespace vaultlark {

class SilentAudio;

class Headless {
public:
    explicit Headless(ContextOptions options, Size screen = {750, 1334});
    ~Headless();

    // Steps whole frames. Nothing is drawn until a picture is asked for.
    void step(int frames = 1);
    void advance(double seconds);
    // Steps until the director is no longer busy; false when it still is after that long.
    bool settle(double limitSeconds = 60);

    // Touches in world coordinates, through the real hit-testing. `tap` and `drag` end with one step.
    void touch(TouchPhase phase, Vec2 world);
    void tap(Vec2 world);
    void drag(Vec2 from, Vec2 to, int frames = 6);

    void draw();
    // Both draw first.
    Color pixelAt(Vec2 world);
    bool saveScreenshot(const std::string& pngPath);

    // What the player has heard and been told, oldest first.
    const std::vector<std::string>& playedEffects() const;
    // The same, and forgets them.
    std::vector<std::string> takePlayedEffects();
    // Empty when none plays.
    const std::string& playingMusic() const;
    const std::vector<std::string>& messages() const;

private:
    Headless(ContextOptions options, Size screen, std::unique_ptr<SilentAudio> audio);

    Size screen_;
    std::vector<std::string> messages_;
    // Owned by the context.
    SilentAudio& audio_;
    Context context_;
};

}  // namespace vaultlark
