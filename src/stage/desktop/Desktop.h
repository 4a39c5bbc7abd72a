// Runs an application in a window.
#pragma once

#include "stage/scene/Director.h"
#include "stage/services/Context.h"

namespace vaultlark {

struct WindowOptions {
    std::string title;
    // In the package.
    std::string iconFile = {};
    // The screen to imitate. None is a portrait window that fits the display.
    std::optional<Size> size = {};
    // Off where the window only repeats what the terminal has been told.
    bool logsWhyItCantOpen = true;
};

// Until the window is closed or the process is asked to end. Returns the exit code.
int runOnDesktop(Application& application, const ContextOptions& context, const WindowOptions& window);
// Shows one message box in a window of the game's look, for when the game can't run, until the player
// closes it. Nothing in the writable folder is touched. False when there is no display.
bool showAloneOnDesktop(std::string_view message, std::string_view title, ContextOptions context,
                        WindowOptions window);

// $XDG_DATA_HOME/NAME/
std::string defaultWritablePath(std::string_view name);
// The folder that holds the running program, ending in a slash.
std::string programFolder();
Language systemLanguage();

}  // namespace vaultlark
