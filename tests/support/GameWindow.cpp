/*
 * Runs the program in a window of fixed size on a virtual display, compares what it shows with a
 * picture, and clicks in it at points of the world. The margin round the window has to be added to
 * each click.
 */
#include "support/GameWindow.h"

#include <fmt/core.h>

#include <cmath>

#include "stage/desktop/Viewport.h"

namespace vaultlark {
namespace {

constexpr int kWidth = 750;
constexpr int kHeight = 1334;
// Round the window, which never fills the screen.
constexpr int kMargin = 100;

}  // namespace

GameWindow::GameWindow() : display_(kWidth + 2 * kMargin, kHeight + 2 * kMargin) {}

ChildProcess GameWindow::startProgram(const TempFolder& data, const std::vector<std::string>& options) const {
    return startCommand({VAULTLARK_PROGRAM}, data, options);
}

ChildProcess GameWindow::startCommand(std::vector<std::string> command, const TempFolder& data,
                                      const std::vector<std::string>& options) const {
    command.insert(command.end(), {"--language", "en", "--size", fmt::format("{}x{}", kWidth, kHeight),
                                   "--data-dir", data.path()});
    // The caller's options come after the fixed ones.
    command.insert(command.end(), options.begin(), options.end());
    return display_.start(command);
}

void GameWindow::await(const Bitmap& picture, double tolerance) const {
    if (!display_.comesToShow(picture, tolerance))
        throw PlayError(fmt::format("The window differs by {}", display_.differenceFrom(picture)));
}

void GameWindow::click(const std::vector<Vec2>& worldPoints, std::chrono::milliseconds interval) const {
    std::string commands;
    for (const Vec2 world : worldPoints) {
        // The world's y goes up and the display's goes down: y 0 is the window's last row, 100 +
        // 1334 - 1 = 1433, and y 1333 its first, 100.
        commands += fmt::format("mousemove {} {} click --delay {} 1 ", kMargin + static_cast<int>(world.x),
                                kMargin + kHeight - 1 - static_cast<int>(world.y), interval.count());
    }
    display_.xdotool(commands);
}

Bitmap GameWindow::headlessPicture() {
    return Viewport({kWidth, kHeight}).screenshot();
}

Vec2 GameWindow::middleOfPixelAt(Vec2 world) {
    // A click keeps only whole pixels, so a point at 12.7 arrives at 12.5.
    return {std::floor(world.x) + 0.5F, std::floor(world.y) + 0.5F};
}

}  // namespace vaultlark
