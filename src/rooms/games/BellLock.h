// Three bells that are rung in the right order. The middle one has to be found and hung first.
#pragma once

#include "rooms/games/MiniGame.h"
#include "rooms/games/TapSequence.h"

namespace vaultlark {

class ImageView;
class Layout;

class BellLock : public MiniGame {
public:
    explicit BellLock(Opening opening);

private:
    void start() override;
    void onBellPanelTouched();
    void onBellTouched(int bell);

    TapSequence sequence_;
    Layout* panel_;
    std::vector<ImageView*> bells_;
};

}  // namespace vaultlark
