#include <gmock/gmock.h>

#include "rooms/common/RoomFrame.h"
#include "support/standin/StandInPlayer.h"

namespace vaultlark::standin {
namespace {

TEST(DragPuzzle, TheViewMovesAgainstTheFingerWithinItsBoundsAndIsNotSaved) {
    StandInPlayer player("Rapunzel2024");
    player.enter().openGame("s03_p05_1");
    const auto place = [&] { return player.node("s03_p05_1_drag").position(); };
    player.tap("s03_p05_1_drag_panel");
    EXPECT_EQ(place(), (Vec2{500, 800}));

    player.stage().touch(TouchPhase::Began, {300, 600});
    // A finger that turns back takes the view off its bound at once.
    for (const auto& [finger, view] : {std::pair<Vec2, Vec2>{{340, 625}, {460, 775}},
                                       {{700, 1000}, {310, 620}},
                                       {{690, 980}, {320, 640}},
                                       {{50, 300}, {700, 1000}}}) {
        player.stage().touch(TouchPhase::Moved, finger);
        EXPECT_EQ(place(), view);
    }
    const auto lastPoint = [&] { return dynamic_cast<const LastPosRoom&>(player.room()).getLastPos(); };
    EXPECT_EQ(lastPoint(), (Vec2{50, 300}));
    player.stage().touch(TouchPhase::Ended, {300, 600});
    EXPECT_EQ(place(), (Vec2{700, 1000}));
    EXPECT_EQ(lastPoint(), (Vec2{50, 300}));

    // A touch that doesn't move leaves the view, and the room remembers where it began.
    player.stage().touch(TouchPhase::Began, {420, 700});
    player.stage().touch(TouchPhase::Ended, {420, 700});
    EXPECT_EQ(place(), (Vec2{700, 1000}));
    EXPECT_EQ(lastPoint(), (Vec2{420, 700}));

    player.returnToBoard().openGame("s03_p05_1");
    EXPECT_EQ(place(), (Vec2{500, 800}));
}

}  // namespace
}  // namespace vaultlark::standin
