#include "stage/desktop/DisplayLoss.h"

#include <unistd.h>

#include <cstdlib>
#include <thread>

#include "stage/services/Context.h"
#include "stage/services/Log.h"
#include "stage/services/SettingsStore.h"

// Last, for its macros.
#include <X11/Xlib.h>

namespace vaultlark {
namespace {

XIOErrorHandler previousHandler = nullptr;
std::thread::id gameThread;

// Xlib ends the process as soon as this returns, so it never does.
int endTheGame(Display* /*display*/) {
    // Another thread meets the loss when it wakes the event loop. Only the game's own may touch the store,
    // and it meets the loss in turn as soon as it next looks for events.
    if (std::this_thread::get_id() != gameThread) {
        for (;;) pause();
    }
    logFault("the display has gone away; the game saves and ends");
    if (hasStore()) store().saveLast();
    // As after a signal.
    _exit(EXIT_SUCCESS);
}

}  // namespace

DisplayLoss::DisplayLoss() {
    gameThread = std::this_thread::get_id();
    previousHandler = XSetIOErrorHandler(endTheGame);
}

DisplayLoss::~DisplayLoss() {
    XSetIOErrorHandler(previousHandler);
}

}  // namespace vaultlark
