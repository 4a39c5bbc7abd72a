/*
 * Turns the wheels of the code lock with its four buttons: two choose the row and two change the
 * digit in it. The room's temporary password holds all four digits, the box marks the chosen row,
 * and only the confirm button compares them with the answer.
 */
#include <gmock/gmock.h>

#include "engine/ItemPictures.h"
#include "stage/widgets/ImageView.h"
#include "support/standin/StandInPlayer.h"

namespace vaultlark::standin {
namespace {

constexpr char kLock[] = "s05_p04_1";
constexpr char kPreviousRow[] = "s05_p04_1_button_0";
constexpr char kDown[] = "s05_p04_1_button_1";
constexpr char kNextRow[] = "s05_p04_1_button_2";
constexpr char kUp[] = "s05_p04_1_button_3";

TEST(CodeWheels, RowsAndDigitsWrapAroundAndAWrongTryChangesNothing) {
    StandInPlayer player("Park2021");
    // From row 0 the previous row is row 3, and down from 0 is 9, which makes "0009".
    player.enter().openGame(kLock).tap(kPreviousRow).tap(kDown).tap("s05_p04_1_confirm");
    EXPECT_EQ(player.room().getTempPWD(), "0009");
    EXPECT_EQ(player.node("s05_p04_1_box").position(), player.node("s05_p04_1_num_3").position());
    EXPECT_EQ(player.node<ImageView>("s05_p04_1_num_3").picture().region,
              itemPicture("s05_p04_1_code_9.png").region);
    EXPECT_EQ(player.winsOf(kLock), 0);

    // Up from 9 gives 0, the next row after 3 is row 0, and up there makes "1000".
    player.tap(kUp).tap(kNextRow).tap(kUp);
    EXPECT_EQ(player.room().getTempPWD(), "1000");

    // With the room's input locked, a tap must leave the digits alone.
    player.room().lockInput(player.top());
    player.tap(kUp);
    EXPECT_EQ(player.room().getTempPWD(), "1000");
}

// Wheels at 3, 2, 1 and 3: the last one reached by turning down seven times.
TEST(CodeWheels, OpensAtTheWheelsOfTheAnswerOnlyWhenConfirmed) {
    for (const char* room : {"Park2021", "Cinema2021"}) {
        StandInPlayer player(room);
        player.enter().openGame(kLock).tapTimes(kUp, 3).tap(kNextRow).tapTimes(kUp, 2).tap(kNextRow).tap(kUp);
        player.tap(kNextRow).tapTimes(kDown, 7);
        EXPECT_EQ(player.winsOf(kLock), 0) << room;
        player.tap("s05_p04_1_confirm");
        EXPECT_EQ(player.winsOf(kLock), 1) << room;
    }
}

}  // namespace

}  // namespace vaultlark::standin
