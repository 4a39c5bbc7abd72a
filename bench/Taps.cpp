// How soon a touch is answered, headless, over every shipped walkthrough. A frame is stepped, saved and
// drawn.

#include <fmt/core.h>

#include <set>

#include "Figures.h"
#include "Meters.h"
#include "support/LobbyRoad.h"
#include "support/Playthrough.h"

namespace vaultlark {
namespace {

// In milliseconds.
struct Samples {
    std::vector<double> everyTap;
    // Those that don't change the scene or pop-up, which has a goal of its own.
    std::vector<double> tapsInPlace;
    // The frames that show a screen, scene or pop-up for the first time, and so have to load its pictures.
    std::vector<double> firstShowings;
    std::vector<double> strokeEnds;
};

class TimedPlayer {
public:
    explicit TimedPlayer(Samples& samples) : samples_(samples) {}

    void play(const std::string& room) { playWholeRoom(player_, room); }

    void scribble(const std::string& room) {
        constexpr int kStrokes = 20;
        player_.open(room).start().skipOpening().tap("btn_note");
        for (int stroke = 0; stroke < kStrokes; ++stroke) {
            const float height = 400 + 30 * static_cast<float>(stroke);
            player_.stage().touch(TouchPhase::Began, {150, height});
            player_.stage().touch(TouchPhase::Moved, {600, height + 100});
            samples_.strokeEnds.push_back(millisecondsOf([&] {
                player_.stage().touch(TouchPhase::Ended, {600, height + 100});
                player_.step().stage().draw();
            }));
        }
    }

private:
    void beforeTap() {
        player_.stage().draw();
        placeTapped_ = place();
        watch_ = {};
    }

    // What the tap sets going may change the scene many frames later.
    void afterTap() {
        constexpr int kMostFrames = 1800;
        player_.step().stage().draw();
        const double milliseconds = watch_.milliseconds();
        samples_.everyTap.push_back(milliseconds);
        if (showsSomethingNew()) {
            samples_.firstShowings.push_back(milliseconds);
        } else if (place() == placeTapped_) {
            samples_.tapsInPlace.push_back(milliseconds);
        }
        for (int frame = 0; frame < kMostFrames && director().isBusy(); ++frame) {
            watch_ = {};
            player_.step();
            if (!showsSomethingNew()) continue;
            player_.stage().draw();
            samples_.firstShowings.push_back(watch_.milliseconds());
        }
    }

    std::string place() const { return player_.isInRoom() ? player_.top().name() : ""; }

    bool showsSomethingNew() {
        const bool isNewScreen =
            std::exchange(screen_, director().runningScene()) != director().runningScene();
        return shown_.insert(place()).second || isNewScreen;
    }

    Samples& samples_;
    Stopwatch watch_;
    std::string placeTapped_;
    std::set<std::string> shown_{""};
    Player player_{std::make_shared<LobbyRoad>(),
                   {.beforeTap = [this](Vec2) { beforeTap(); }, .afterTap = [this] { afterTap(); }}};
    const Scene* screen_ = director().runningScene();
};

}  // namespace

std::vector<Figure> tapsAndSceneChanges() {
    Samples samples;
    for (const std::string& room : shippedRooms()) TimedPlayer(samples).play(room);
    TimedPlayer(samples).scribble(shippedRooms().front());
    const auto& [everyTap, taps, firstShowings, strokeEnds] = samples;
    return {
        {"a tap to its drawn frame, 99th percentile", percentile(taps, 99), 16, "ms",
         fmt::format("{} taps, median {:.1f}; {:.1f} with those that change the scene", taps.size(),
                     median(taps), percentile(everyTap, 99))},
        {"the end of a note-pad stroke, median", median(strokeEnds), 16, "ms",
         fmt::format("slowest {:.1f}", percentile(strokeEnds, 100))},
        {"a scene change that loads pictures, median", median(firstShowings), 33, "ms",
         fmt::format("{} changes, slowest {:.1f}", firstShowings.size(), percentile(firstShowings, 100))}};
}

}  // namespace vaultlark
