// While it exists, the display going away under the game (its X server ends: a logout, a crash of the
// desktop) ends the game as a signal does, with the store's last save. Xlib would end the process from inside
// the event loop instead, past that save, and run every library's exit handlers against a display that is
// gone.
#pragma once

namespace vaultlark {

// Made on the game's thread, while the context's store is open.
class DisplayLoss {
public:
    DisplayLoss();
    ~DisplayLoss();
    DisplayLoss(const DisplayLoss&) = delete;
    DisplayLoss& operator=(const DisplayLoss&) = delete;
};

}  // namespace vaultlark
