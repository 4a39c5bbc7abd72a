// Takes the pictures that software centres show of the game: the lobby, then a few rooms a little way in,
// played by their walkthroughs on the real engine.

#include <fmt/core.h>

#include <filesystem>

#include "support/LobbyRoad.h"
#include "support/LogCapture.h"
#include "support/Playthrough.h"

namespace vaultlark {
namespace {

struct Shot {
    const char* file;
    // Empty for the lobby.
    const char* room;
    // How many steps of the room's walkthrough are played first.
    std::size_t steps;
};

// The metainfo names these files, in this order.
constexpr Shot kShots[] = {
    {"lobby.png", "", 0},
    {"bed.png", "Bed", 6},
    {"detective.png", "Detect2024", 4},
    {"fire-station.png", "FireStation", 5},
};

void take(const Shot& shot, const std::filesystem::path& folder) {
    Player player{std::make_shared<LobbyRoad>()};
    if (*shot.room) {
        player.open(shot.room).start().skipOpening();
        const auto steps = Walkthrough::of(shot.room).steps;
        for (std::size_t step = 0; step < shot.steps && step < steps.size(); ++step)
            playStep(player, steps[step]);
    }
    // The picture of an item just taken would hide the room.
    if (*shot.room) player.closePreview();
    player.settle().screenshot((folder / shot.file).string());
}

}  // namespace
}  // namespace vaultlark

int main(int argc, char** argv) try {
    if (argc != 2) throw std::invalid_argument("usage: screenshots FOLDER");
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    const vaultlark::LogCapture log;
    for (const auto& shot : vaultlark::kShots) vaultlark::take(shot, folder);
    if (!log.faults().empty()) throw std::runtime_error("The game logged faults: " + log.faults().front());
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return EXIT_FAILURE;
}
