// The real program's window on a display of its own, and the mouse that plays in it.
#pragma once

#include <chrono>

#include "support/Player.h"
#include "support/VirtualDisplay.h"

namespace vaultlark {

class GameWindow {
public:
    GameWindow();

    ChildProcess startProgram(const TempFolder& data, const std::vector<std::string>& options = {}) const;
    // The same for another command line of the program, such as an installed copy's. It may begin with
    // settings of its environment.
    ChildProcess startCommand(std::vector<std::string> command, const TempFolder& data,
                              const std::vector<std::string>& options = {}) const;
    // Throws a `PlayError` when more than that share of the window's pixels keeps differing.
    void await(const Bitmap& picture, double tolerance) const;
    void click(const std::vector<Vec2>& worldPoints, std::chrono::milliseconds interval = {}) const;
    // Under the program, which must end by itself.
    void endDisplay() { display_.end(); }

    // What the window would show of the headless stage.
    static Bitmap headlessPicture();
    // Where a click at that point of the world arrives.
    static Vec2 middleOfPixelAt(Vec2 world);

private:
    VirtualDisplay display_;
};

}  // namespace vaultlark
