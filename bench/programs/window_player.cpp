// The game in a process of its own, with a real window and mixer but on the stepped clock, so that its memory
// can be watched over minutes of play in a few seconds. It prints one number, in KiB.
//
//     window_player ROOM    plays that room from the lobby to its end; the peak of resident memory
//     window_player         goes into the rooms and home again; the growth of the heap

#include <fmt/core.h>
#include <malloc.h>
#include <unistd.h>

#include "../Meters.h"
#include "../WindowSize.h"
#include "stage/desktop/Window.h"
#include "stage/services/MixerAudio.h"
#include "support/LobbyRoad.h"
#include "support/Playthrough.h"

namespace vaultlark {
namespace {

constexpr int kVisits = 100;
// Until every cache holds what it will.
constexpr int kWarmUpVisitsPerRoom = 3;

double heapKiB() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1024;
}

class WindowPlayer {
public:
    double peakOverRoom(const std::string& room) {
        showsEveryTap_ = true;
        playWholeRoom(player_, room);
        showAndSound();
        return peakResidentKiB(getpid());
    }

    double growthOverVisits() {
        visitInTurn(kWarmUpVisitsPerRoom * rooms_.size());
        const double before = heapKiB();
        visitInTurn(kVisits);
        return heapKiB() - before;
    }

private:
    void visitInTurn(std::size_t visits) {
        for (std::size_t visit = 0; visit < visits; ++visit) {
            player_.open(rooms_[visit % rooms_.size()]).start().skipOpening();
            showAndSound();
            player_.tap("btn_menu").tap("btn_home").tap("btn_home_confirm");
            if (player_.sees("btn_backhome")) player_.tap("btn_backhome");
        }
    }

    void showAndSound() {
        window_->present();
        Headless& stage = player_.stage();
        for (const std::string& effect : stage.takePlayedEffects()) mixer_->playEffect(effect);
        if (std::exchange(music_, stage.playingMusic()) == stage.playingMusic()) return;
        music_.empty() ? mixer_->stopMusic() : mixer_->playMusic(music_);
    }

    static std::unique_ptr<Window> openWindow() {
        auto window = Window::open({.title = "Bench", .size = Size{kWindowWidth, kWindowHeight}});
        if (!window) throw PlayError("There is no window to play in");
        return window;
    }

    const std::vector<std::string> rooms_ = shippedRooms();
    const std::unique_ptr<Window> window_ = openWindow();
    const std::unique_ptr<Audio> mixer_ = makeMixerAudio();
    std::string music_;
    bool showsEveryTap_ = false;
    Player player_{std::make_shared<LobbyRoad>(), {.beforeTap = [this](Vec2) {
                       if (showsEveryTap_) showAndSound();
                   }}};
};

}  // namespace
}  // namespace vaultlark

int main(int argc, char** argv) try {
    vaultlark::WindowPlayer player;
    fmt::print("{}\n", argc > 1 ? player.peakOverRoom(argv[1]) : player.growthOverVisits());
} catch (const std::exception& error) {
    std::fprintf(stderr, "window_player: %s\n", error.what());
    return EXIT_FAILURE;
}
