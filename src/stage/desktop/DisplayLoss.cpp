#include "stage/desktop/DisplayLoss.h"

#include <unistd.h>

#include <atomic>
#include <csignal>
#include <thread>

#include "stage/services/Log.h"
#include "stage/services/SettingsStore.h"

// Last, for its macros.
#include <X11/Xlib.h>

namespace vaultlark {
namespace {

std::thread::id gameThread;
std::atomic_flag isEnding;
SettingsStore* storeToSave = nullptr;

// Xlib ends the process as soon as this returns, so it never does.
int endTheGame(Display* /*display*/) {
    // The others touch the display only to wake the loop that the game's thread waits in, on SDL's own
    // connection, and SDL holds that thread in its wait until the wake-up is sent: one that meets the loss
    // there gives the game's thread its turn, then ends the game itself, as the game's thread may never come.
    if (std::this_thread::get_id() != gameThread) std::this_thread::sleep_for(std::chrono::seconds(2));
    // Whoever comes later parks, so the store is saved once, by one thread.
    while (isEnding.test_and_set()) pause();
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
