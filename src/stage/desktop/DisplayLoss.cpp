#include "stage/desktop/DisplayLoss.h"

#include <unistd.h>

#include <csignal>
#include <thread>

#include "stage/services/Log.h"
#include "stage/services/SettingsStore.h"

// Last, for its macros.
#include <X11/Xlib.h>

namespace vaultlark {
namespace {

std::thread::id gameThread;
SettingsStore* storeToSave = nullptr;

// Xlib ends the process as soon as this returns, so it never does.
int endTheGame(Display* /*display*/) {
    // Only the game's thread may touch the store. Another parks, holding Xlib's lock of its connection, which
    // the game's thread never shares: the others only wake the loop it waits in, on SDL's own connection, so
    // it meets the loss at once, and touch nothing once the loop has ended, so no thread the end joins parks.
    while (std::this_thread::get_id() != gameThread) pause();
    logFault("the display has gone away; the game ends");
    if (storeToSave) storeToSave->saveLast();
    // As after a signal, not `exit`: the libraries' exit handlers would meet the display that is gone.
    _exit(0);
}

}  // namespace

DisplayLoss::DisplayLoss() {
    gameThread = std::this_thread::get_id();
    // For good: SIGPIPE would end the game at a write to the display's socket before Xlib tells of the loss.
    std::signal(SIGPIPE, SIG_IGN);
    XSetIOErrorHandler(endTheGame);
}

DisplayLoss::~DisplayLoss() {
    XSetIOErrorHandler(nullptr);  // Xlib's own
}

void DisplayLoss::saveLastOf(SettingsStore* store) {
    storeToSave = store;
}

}  // namespace vaultlark
