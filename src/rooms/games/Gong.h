// A gong that shows the next of its four pictures at each tap. It is a clue, with nothing to win.
#pragma once

#include "rooms/games/MiniGame.h"

namespace vaultlark {

class Layout;

class Gong : public MiniGame {
public:
    explicit Gong(Opening opening);

private:
    void start() override;
    void onGongTouched();

    Layout* gong_;
};

}  // namespace vaultlark
