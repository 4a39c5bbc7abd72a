// Buttons light up one after another, and are then tapped in the same order, in three stages. A lit button is
// a disabled one. The taps of an attempt are the room's `TempPWD`.
#pragma once

#include "rooms/games/MiniGame.h"

namespace vaultlark {

class Button;
class Layout;

class MemoryGame : public MiniGame {
public:
    // The count of solved stages is the room's, so that a reopened game goes on where it was left.
    using RoomState = int;

    MemoryGame(Opening opening, RoomState* memoryStage);

private:
    void start() override;
    void onMemoryButtonTouched(int button);
    void fail();
    void pass();
    void rerunMemoryGame(const char* timer, float delaySeconds);

    int* memoryStage_;
    std::string_view sequence_;
    std::string tapped_;
    Layout* panel_;
    std::vector<Button*> buttons_;
};

}  // namespace vaultlark
