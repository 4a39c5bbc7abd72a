// While it exists, SIGTERM and SIGINT ask for a normal exit, as closing the window does.
#pragma once

#include <thread>

namespace vaultlark {

class QuitSignals {
public:
    QuitSignals();
    ~QuitSignals();

private:
    // A signal handler may not post events, and a flag alone wouldn't wake a sleeping loop.
    std::jthread relay_;
};

}  // namespace vaultlark
