// Four digit wheels in rows. Two buttons move a marker from row to row, two turn the marked wheel, and one
// tries the combination, which is the room's `TempPWD`.
#pragma once

#include "rooms/games/MiniGame.h"

namespace vaultlark {

class Button;
class ImageView;
class Layout;

class CodeWheels : public MiniGame {
public:
    explicit CodeWheels(Opening opening);

private:
    void start() override;
    void onPress(Button* button, Callback callback);
    void moveMarker(int rows);
    void turnWheel(int steps);

    std::string digits_;
    // The marked row.
    int s05p04_line_ = 0;
    Layout* panel_;
    std::vector<ImageView*> wheels_;
    ImageView* marker_;
    std::vector<Button*> arrows_;
    Button* confirm_;
};

}  // namespace vaultlark
