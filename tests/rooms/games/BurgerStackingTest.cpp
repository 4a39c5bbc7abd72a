/*
 * Plays the burger game through its buttons and watches the slices pile up in bread_area. A check
 * stacks a string of ingredient digits, goes on tapping during the animation that follows, and
 * then looks at the pile, the room's lock and the win count. The fixture opens the game once per
 * test, so later steps of a test build on the board that earlier ones left.
 */
#include "support/standin/games/BurgerStacking.h"

#include <gmock/gmock.h>

#include "support/standin/StandInPlayer.h"

namespace vaultlark::standin {
namespace {

constexpr char kGame[] = "s04_p01";
constexpr char kRecipe[] = "42102431";

class BurgerStackingTest : public testing::Test {
protected:
    BurgerStackingTest() { player.enter().openGame(kGame); }

    // Looks bread_area up on every call, so it still finds the current pile after the popup has
    // been closed and reopened.
    const std::vector<RefPtr<Node>>& slices() { return player.node("bread_area").children(); }

    // Taps in every frame, none of which may count.
    void pester(int frames) {
        const std::size_t before = slices().size();
        for (int frame = 0; frame < frames; ++frame) player.tap("s04_p01_btn_0", Then::Hurry).step();
        EXPECT_EQ(slices().size(), before);
    }

    void expectRejection(std::string_view ingredients) {
        stackIngredients(player, ingredients);
        pester(70);
        EXPECT_EQ(slices().size(), 8);
        EXPECT_TRUE(player.sees("s04_p01_bread_up"));
        EXPECT_TRUE(player.sees("s04_p01_wrongAC"));
        player.wait(0.2);
        EXPECT_TRUE(slices().empty());
        EXPECT_FALSE(player.sees("s04_p01_bread_up"));
        EXPECT_FALSE(player.sees("s04_p01_wrongAC"));
    }

    StandInPlayer player{"Hamburger2024g"};
};

TEST_F(BurgerStackingTest, OnlyTheRecipeWithItsRequirementIsServed) {
    // Differs from the recipe in its first digit only, 0 for 4. The second rejection has the right
    // digits but lacks the requirement.
    expectRejection("02102431");
    player.room().deleteRequire("p_s03_p02_2");
    expectRejection(kRecipe);

    player.room().getRequire("p_s03_p02_2");
    stackIngredients(player, kRecipe);
    pester(40);
    EXPECT_TRUE(player.sees("s04_p01_bread_up"));
    EXPECT_EQ(player.winsOf(kGame), 0);
    player.wait(0.2);
    EXPECT_EQ(player.winsOf(kGame), 1);
    EXPECT_FALSE(player.sees("s04_p01_wrongAC"));
}

TEST_F(BurgerStackingTest, AnIngredientFliesFromItsButtonWhileTapsAreDropped) {
    stackIngredients(player, "0");
    EXPECT_LT(slices().at(0)->position().x, 0);
    pester(12);
    player.settle();
    EXPECT_EQ(slices().at(0)->position(), (Vec2{422, 703}));
}

TEST_F(BurgerStackingTest, ClosingInAFlightOrAResultFreesTheRoom) {
    // The waits end in a flight, in the showing of a wrong burger and in that of the right one.
    // The last would have won a moment later, so the zero wins below show that closing cancels it.
    for (const auto& [ingredients, seconds] : {std::pair{"421", 0.2}, {"00000000", 1}, {kRecipe, 1}}) {
        stackIngredients(player, ingredients);
        ASSERT_TRUE(player.wait(seconds).room().getAnimating());
        EXPECT_FALSE(player.closePopup().room().getAnimating());
        player.openGame(kGame);
        EXPECT_TRUE(slices().empty());
    }
    EXPECT_EQ(player.winsOf(kGame), 0);
}

}  // namespace
}  // namespace vaultlark::standin
