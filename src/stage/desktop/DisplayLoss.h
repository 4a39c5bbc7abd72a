// While it exists, the display going away under the game (its X server ends: a logout, a crash of the
// desktop) ends the game with status 0 and the store's last save, as a signal does. Xlib would end it with an
// error, past that save, and run every library's exit handlers against a display that is gone.
#pragma once

namespace vaultlark {

class SettingsStore;

// Made on the game's thread before anything opens the display, and destroyed once it is closed.
class DisplayLoss {
public:
    DisplayLoss();
    ~DisplayLoss();
    DisplayLoss(const DisplayLoss&) = delete;
    DisplayLoss& operator=(const DisplayLoss&) = delete;

    // The store that is open, or none once it is to be closed.
    void saveLastOf(SettingsStore* store);
};

}  // namespace vaultlark
