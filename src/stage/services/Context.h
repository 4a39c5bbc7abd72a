// The one owner of the global services. While a context exists, `director()`, `store()`, `files()`,
// `audio()`, `pictures()` and the device functions reach it; a test makes a new one to start clean.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "stage/services/Audio.h"
#include "stage/services/Device.h"

namespace vaultlark {

class InstanceLock;

struct ContextOptions {
    std::string packagePath;
    std::string writablePath;
    Language language = Language::English;
    // None seeds from the system.
    std::optional<std::uint32_t> seed = {};
    // A file of certificates for downloads to trust instead of the system's.
    std::string certificateFile = {};
    // When given, the wall clock starts at these seconds since 1970 and moves with the stage's time.
    std::optional<double> wallClockStart = {};
    // A download fails when nothing has arrived for this long.
    double downloadStallSeconds = 30;
    // False for a context that only shows a message, as when another game runs on the writable folder: it
    // makes nothing there, and has no store.
    bool opensStore = true;
    // How long the start waits for another program to let go of the save file; and what is asked, again and
    // again, while it does: false ends the wait, and the game.
    double secondsToWaitForStore = 3;
    std::function<bool()> keepWaitingForStore = {};
    // The data folder's guard, held for the run, which the store asks to hold the folder before it writes
    // there; none in a test, and then no folder guard.
    InstanceLock* folderLock = nullptr;
};

// How the window, or a test, does what the game asks of the device.
struct DeviceHooks {
    std::function<void(std::string_view message, std::string_view title)> showMessageBox = {};
    std::function<void()> keepScreenOn = {};
};

// Only one exists at a time.
class Context {
public:
    Context(ContextOptions options, std::unique_ptr<Audio> audio);
    // Ends the director and writes the unflushed settings.
    ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    // Messages that came before, such as that of a damaged store, are handed over at once.
    void setDeviceHooks(DeviceHooks hooks);
};

const ContextOptions& contextOptions();
// False in a context made without one; `store()` may be used only where this holds.
bool hasStore();

}  // namespace vaultlark
