// An X server of the test's own, on which real programs get real mouse and key events.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "stage/render/Bitmap.h"
#include "support/ChildProcess.h"
#include "support/TempFolder.h"

namespace vaultlark {

class VirtualDisplay {
public:
    VirtualDisplay(int width, int height);

    // The command may begin with settings of its environment, such as "SDL_RENDER_DRIVER=software".
    ChildProcess start(const std::vector<std::string>& command) const;
    // Throws when it fails.
    void xdotool(const std::string& commands) const;
    // What a window manager sends when the player closes the window of that title: the program is asked, and
    // must end by itself. Throws when no such window shows within a minute.
    void askToClose(std::string_view title) const;
    // The server ends under whatever runs on it, as at a logout or a crash of the desktop.
    void end();

    // The share of the picture's pixels that differ visibly from the middle of the screen, where windows
    // open.
    double differenceFrom(const Bitmap& expected) const;
    // Waits for the difference to fall below the tolerance.
    bool comesToShow(const Bitmap& expected, double tolerance) const;

private:
    int width_;
    int height_;
    TempFolder folder_;
    ChildProcess server_;
    std::string variable_;
};

}  // namespace vaultlark
