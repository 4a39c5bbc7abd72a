// What is measured from outside a process: its start, its share of a core, and its memory.

#include <fmt/core.h>

#include <ctime>
#include <filesystem>
#include <thread>

#include "Figures.h"
#include "Meters.h"
#include "WindowSize.h"
#include "support/GameWindow.h"
#include "support/LobbyRoad.h"
#include "support/Playthrough.h"
#include "support/Wayfinding.h"

namespace vaultlark {
namespace {

using namespace std::chrono_literals;

// Runs programs as child processes and takes their figures from outside: the time until the
// preloaded signal prints its line, the processor clock, the peak in /proc, or a number that the
// child prints itself. Whatever needs a running program with a frame on screen starts it here or
// through GameWindow, and holds on to the ChildProcess while it measures. A child that shows no
// frame or fails becomes an exception, not a figure.
ChildProcess runToFirstFrame(std::vector<std::string> command) {
    // Taken before env goes in front, so that the error names the program itself.
    const std::string program = command.front();
    command.insert(command.begin(), {"env", "LD_PRELOAD=" FRAME_SIGNAL});
    ChildProcess process(std::move(command));
    if (process.readLine().empty()) throw std::runtime_error(program + " shows no frame");
    return process;
}

double millisecondsToFirstFrame(std::vector<std::string> command) {
    const Stopwatch watch;
    // The result is computed before this local is destroyed, so ending the child isn't timed.
    const ChildProcess process = runToFirstFrame(std::move(command));
    return watch.milliseconds();
}

double processorMilliseconds(const ChildProcess& process) {
    clockid_t clock = 0;
    timespec time{};
    // This clock adds up the processor time of all the threads of the process.
    if (clock_getcpuclockid(process.id(), &clock) != 0 || clock_gettime(clock, &time) != 0)
        throw std::runtime_error("the program has ended");
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

double percentOfCore(const ChildProcess& process) {
    // For the last fade and the last sound to end.
    std::this_thread::sleep_for(1s);
    const double before = processorMilliseconds(process);
    // The sleep may overrun, so its real length is the divisor: 15 ms of work in 3000 ms is 0.5 %.
    const double watched = millisecondsOf([] { std::this_thread::sleep_for(3s); });
    return 100 * (processorMilliseconds(process) - before) / watched;
}

bool isStill(Player& player) {
    constexpr double kWatchedSeconds = 10;
    // Discards a request left from earlier, which would otherwise count against the wait.
    director().takeRedrawRequest();
    player.wait(kWatchedSeconds);
    return !director().takeRedrawRequest();
}

// In most scenes something sways or flickers for ever.
void playUntilStill(Player& player, const std::string& room) {
    player.open(room).start().skipOpening();
    for (const auto& step : Walkthrough::of(room).steps) {
        // Walks to where the step is played but leaves it unplayed, so a still scene on the way is
        // found before the step changes it.
        walkTo(player, step.commands.front().words.front());
        if (isStill(player)) return;
        playStep(player, step);
    }
    throw std::runtime_error(room + " is never still");
}

double numberFrom(ChildProcess process) {
    const std::string line = process.readLine();
    // A number printed by a player that then exits with an error is refused too.
    if (line.empty() || process.wait() != 0) throw std::runtime_error("the player in the window has failed");
    return std::stod(line);
}

}  // namespace

std::vector<Figure> startUp() {
    constexpr int kStarts = 15;
    const TempFolder data;
    const std::string size = fmt::format("{}x{}", kWindowWidth, kWindowHeight);
    std::vector<double> bare;
    std::vector<double> game;
    for (int start = 0; start < kStarts; ++start) {
        // Bare and game starts alternate, so both meet the machine in a similar state. The median
        // of 15 is the 8th in order.
        bare.push_back(millisecondsToFirstFrame({BARE_WINDOW}));
        game.push_back(
            millisecondsToFirstFrame({VAULTLARK_PROGRAM, "--size", size, "--data-dir", data.path()}));
    }
    return {{"start to the first lobby frame, over bare SDL", median(game) - median(bare), 100, "ms",
             fmt::format("{:.0f} ms against {:.0f}", median(game), median(bare))}};
}

// The real program continues a game that the test player has saved, and the mouse repeats that player's taps.
std::vector<Figure> stillScreen() {
    constexpr const char* kRoom = "Detect2024";
    constexpr double kTolerance = 0.02;
    const TempFolder data;
    const GameWindow window;
    const auto awaitSamePicture = [&] { window.await(GameWindow::headlessPicture(), kTolerance); };
    // False while the test player plays ahead alone, since there is no program yet to click in.
    bool isMirrored = false;
    const auto click = [&](Vec2 world) {
        if (!isMirrored) return;
        // Without this wait the click could land on the picture before the one that the test
        // player sees.
        awaitSamePicture();
        window.click({world});
    };
    Player player(std::make_shared<LobbyRoad>(), {.beforeTap = click});
    playUntilStill(player, kRoom);
    // The player quits before its folder is copied, and is relaunched so that both sides begin
    // from the same save.
    std::filesystem::copy(player.quit().writableFolder().path(), data.path());
    player.relaunch();
    isMirrored = true;
    const ChildProcess game = window.startProgram(data);
    awaitSamePicture();
    const double lobby = percentOfCore(game);
    player.open(kRoom).start();
    awaitSamePicture();
    const double room = percentOfCore(game);
    return {{"a still screen, share of a core", std::max(lobby, room), 1, "%",
             fmt::format("lobby {:.2f}, {} with music {:.2f}", lobby, player.top().name(), room)}};
}

std::vector<Figure> peakMemory() {
    // The temporary child lives until the end of this full expression, so it is still there when
    // its peak is read.
    const double bare = peakResidentKiB(runToFirstFrame({BARE_WINDOW}).id()) / 1024;
    double highest = 0;
    std::string highestRoom;
    for (const std::string& room : shippedRooms()) {
        // A peak never falls within a process, so each room gets its own.
        const double peak = numberFrom(ChildProcess({WINDOW_PLAYER, room})) / 1024;
        // Compared before highest is raised, or no room would ever be named.
        if (peak > highest) highestRoom = room;
        highest = std::max(highest, peak);
    }
    return {{"peak memory over a room, over bare SDL", highest - bare, 60, "MiB",
             fmt::format("{}: {:.0f} MiB against {:.0f}", highestRoom, highest, bare)}};
}

std::vector<Figure> memoryGrowth() {
    // The allocator's own caches count as used, and hold a little more or less from one moment to the next.
    constexpr double kNoiseKiB = 64;
    // Without a room the player prints its heap growth, which is negative if the heap shrank.
    return {{"heap growth over 100 visits to a room", numberFrom(ChildProcess({WINDOW_PLAYER})), kNoiseKiB,
             "KiB", "the goal is none, within the allocator's noise"}};
}

}  // namespace vaultlark
