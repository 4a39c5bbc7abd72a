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
};

// Until the window is closed or the process is asked to end. Returns the exit code.
int runOnDesktop(Application& application, const ContextOptions& context, const WindowOptions& window);

// $XDG_DATA_HOME/NAME/
std::string defaultWritablePath(std::string_view name);
// The folder that holds the running program, ending in a slash.
std::string programFolder();
Language systemLanguage();

}  // namespace vaultlark
