/*
 * Plays a lock whose flowers are painted with picked colours, and reads the result back as a
 * string with one digit per flower. One test follows the paint through closing, reopening and
 * quitting, one removes half of the pop-up, and one swaps in its own panels to reach colours above
 * 9. Changes to the pop-up are made before the game is opened, so that the opening finds them.
 */
#include <gmock/gmock.h>

#include <fmt/core.h>

#include "stage/widgets/ImageView.h"
#include "support/standin/Parts.h"
#include "support/standin/StandInPlayer.h"
#include "support/standin/games/FlowerLock.h"

namespace vaultlark::standin {
namespace {

TEST(FlowerLock, KeepsItsPaintForTheVisitButNotItsBrush) {
    constexpr char kGame[] = "s03_3_p02";
    StandInPlayer player("NightPark");
    player.enter().openGame(kGame);
    paintFlower(player, 0, 3);
    paintFlower(player, 1, 1);
    EXPECT_TRUE(player.canTap("color_3"));
    EXPECT_FALSE(player.canTap("color_1"));

    player.returnToBoard().openGame(kGame);
    EXPECT_EQ(player.room().getTempPWD(), "3100");
    EXPECT_EQ(player.node<ImageView>("flower_0").picture().region,
              pictures().frame("img/items/s03_3_p02_flower0_3.png").region);
    // Reopening left no brush in hand, so this tap wipes flower 1 and 3100 becomes 3000.
    player.tap("flower_area_1");
    EXPECT_EQ(player.room().getTempPWD(), "3000");

    paintFlower(player, 3, 2);
    paintFlower(player, 2, 1);
    // The input 3012 is still wrong; colour 4 on flower 1 completes 3412.
    EXPECT_EQ(player.winsOf(kGame), 0);
    paintFlower(player, 1, 4);
    EXPECT_EQ(player.winsOf(kGame), 1);

    player.quitAndContinue();
    EXPECT_EQ(player.openGame(kGame).room().getTempPWD(), "0000");
}

TEST(FlowerLock, TheFlowersAndTheBrushesAreEachSetUpWithoutTheOther) {
    constexpr char kGame[] = "s03_3_p02";
    {
        StandInPlayer player("NightPark");
        player.files().takeAway(kGame, "colors_panel");
        player.enter().openGame(kGame).tap("flower_area_1");
        EXPECT_EQ(player.room().rememberedInput(kGame), "0000");
    }
    StandInPlayer player("NightPark");
    player.files().takeAway(kGame, "game_panel");
    player.enter().openGame(kGame).tap("color_3");
    EXPECT_FALSE(player.canTap("color_3"));
}

TEST(FlowerLock, WritesEachColourAsOneHexadecimalDigit) {
    constexpr char kGame[] = "s03_3_p02";
    StandInPlayer player("NightPark");
    Sketch palette = panel("colors_panel");
    for (int color = 1; color <= 11; ++color) {
        // Four keys go in a row: colour 6 gets column 1 and row 1, hence the position (300, 520).
        const float column = static_cast<float>((color - 1) % 4);
        const float row = static_cast<float>((color - 1) / 4);
        palette.add(key(fmt::format("color_{}", color), std::to_string(color),
                        {150 + 150 * column, 400 + 120 * row}));
    }
    // With a single flower the whole input is one digit, so 10 has to appear as "a" and not as two
    // characters.
    const Sketch bed = panel("game_panel", {sketch::layout("flower_area_0").at({315, 800}).size({120, 220})});
    player.files().popup(kGame, {bed, palette});
    player.enter().openGame(kGame);
    for (const auto& [color, digit] : {std::pair{9, "9"}, {10, "a"}, {11, "b"}}) {
        paintFlower(player, 0, color);
        EXPECT_EQ(player.room().getTempPWD(), digit);
    }
}

}  // namespace
}  // namespace vaultlark::standin
