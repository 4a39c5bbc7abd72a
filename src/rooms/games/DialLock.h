// Three dials, each of which turns an eighth at a tap, until they stand at the answer. Their steps are the
// room's `TempPWD`.
#pragma once

#include "rooms/games/MiniGame.h"

namespace vaultlark {

class Button;
class Layout;

class DialLock : public MiniGame {
public:
    explicit DialLock(Opening opening);

private:
    void start() override;
    void onDialButtonTouched(int dial);
    void finishDialTurn();

    std::string steps_;
    Layout* panel_;
    // Each sits on the disc that it turns.
    std::vector<Button*> buttons_;
};

}  // namespace vaultlark
