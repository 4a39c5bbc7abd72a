/*
 * Tests a water toy in which two buttons blow circles about a tank and the run 010011 lands them
 * on their pegs. The random throw is checked directly through its end points; the rest is played
 * through the buttons. A win is counted some time after the last press, so the tests settle or
 * step before they look at it.
 */
#include "rooms/games/BubbleToy.h"

#include <gmock/gmock.h>

#include "stage/render/Particles.h"
#include "support/standin/StandInPlayer.h"
#include "support/standin/games/BubbleToy.h"

namespace vaultlark::standin {
namespace {

constexpr char kGame[] = "s04_p04_1";

class BubbleToyTest : public testing::Test {
protected:
    BubbleToyTest() { player.enter().openGame(kGame); }

    Vec2 placeOf(const std::string& circle) { return player.node("s04_p04_1_circle_" + circle).position(); }

    StandInPlayer player{"Toy2023"};
};

// A throw's end is random, so each case gives the rectangle that has to hold it and is drawn 200
// times. The quarter of the starting point and the jet choose the direction. From x 499 the left
// jet adds 400 to 549, which would reach 1048; the tank's edge at 1000 leaves a width of 101.
TEST_F(BubbleToyTest, EachJetBlowsEachQuarterItsOwnWay) {
    const struct {
        Vec2 from;
        Jet jet;
        Rect ends;
    } cases[] = {
        {{100, 700}, Jet::Left, {{500, 700}, {149, 77}}},
        {{100, 700}, Jet::Right, {{23, 151}, {77, 149}}},
        {{900, 700}, Jet::Left, {{900, 151}, {77, 149}}},
        {{900, 700}, Jet::Right, {{351, 700}, {149, 77}}},
        {{100, 100}, Jet::Left, {{400, 923}, {149, 77}}},
        {{100, 100}, Jet::Right, {{100, 100}, {149, 149}}},
        {{900, 100}, Jet::Left, {{751, 100}, {149, 149}}},
        {{900, 100}, Jet::Right, {{451, 801}, {149, 199}}},
        // The middle belongs to the lower right quarter, and the tank's edges stop a throw.
        {{500, 500}, Jet::Left, {{351, 500}, {149, 149}}},
        {{0, 1000}, Jet::Right, {{0, 451}, {0, 149}}},
        {{499, 1000}, Jet::Left, {{899, 1000}, {101, 0}}},
    };
    for (const auto& [from, jet, ends] : cases) {
        for (int draw = 0; draw < 200; ++draw) {
            ASSERT_TRUE(ends.contains(blownCurve(from, {1000, 1000}, jet).end)) << from.x << ", " << from.y;
        }
    }
    // A tank narrower than one unit and without height must still give a valid end, the origin.
    EXPECT_EQ(blownCurve({5, 5}, {0.5F, 0}, Jet::Left).end, Vec2{});
}

TEST_F(BubbleToyTest, TheAnswerLandsTheCirclesOnThePegsAndNeedsTheRequirement) {
    player.room().deleteRequire("p_s03_p04");
    pressToyButtons(player.wait(3), "0");
    EXPECT_TRUE(player.node<Particles>("s04_p04_1_bubble_0").isEmitting());
    EXPECT_FALSE(player.node<Particles>("s04_p04_1_bubble_1").isEmitting());
    pressToyButtons(player, "10011");
    player.settle();
    EXPECT_EQ(player.winsOf(kGame), 0);
    // Without the requirement even the right run leaves the circle lying at the bottom.
    EXPECT_EQ(placeOf("0_0").y, 0);

    // The seventh press only clears the input, and so does the last of a wrong run.
    player.room().getRequire("p_s03_p04");
    // The first 0 clears the full input of the run before. In "110" the start "11" still occurs in
    // the answer, but the last 0 breaks it and clears again, so the final six presses begin from
    // nothing.
    pressToyButtons(player,
                    "0"
                    "110"
                    "010011");
    player.settle();
    EXPECT_EQ(player.winsOf(kGame), 1);
    EXPECT_EQ(placeOf("0_6"), (Vec2{177, 565}));
    // This circle stays at the bottom even after the win.
    EXPECT_EQ(placeOf("0_7").y, 0);
    EXPECT_EQ(placeOf("1_0"), (Vec2{466, 475}));
    EXPECT_EQ(placeOf("2_4"), (Vec2{178, 263}));
    EXPECT_EQ(placeOf("3_2"), (Vec2{466, 238}));
}

// The wait counts only the longest settling move, so the script runs while a circle is still on its way.
TEST_F(BubbleToyTest, TheScriptRunsWhenTheLongestSettlingMoveWouldBeOverFromThePress) {
    pressToyButtons(player, "010011");
    player.step();
    EXPECT_EQ(player.winsOf(kGame), 0);
    std::vector<Node*> circles;
    for (Node* child : player.node("game_panel").children()) {
        if (child->name().starts_with("s04_p04_1_circle_")) circles.push_back(child);
    }
    // Without circles the loop below would end at once and prove nothing.
    ASSERT_FALSE(circles.empty());
    while (player.winsOf(kGame) == 0 && std::ranges::any_of(circles, &Node::hasActions)) player.step();
    // The loop stops at the win or when every circle rests, whichever comes first. Both checks
    // together show that the win came while one was still moving.
    EXPECT_EQ(player.winsOf(kGame), 1);
    EXPECT_TRUE(std::ranges::any_of(circles, &Node::hasActions));
}

TEST_F(BubbleToyTest, AWinCountsEvenIfTheToyIsClosedOrTheSceneChangesBeforeTheCirclesRest) {
    pressToyButtons(player, "010011");
    player.returnToBoard();
    // Closing the toy neither grants the win early nor cancels it; it arrives once time has
    // passed.
    EXPECT_EQ(player.winsOf(kGame), 0);
    player.settle();
    EXPECT_EQ(player.winsOf(kGame), 1);

    pressToyButtons(player.openGame(kGame), "010011");
    player.room().changeScene("s00");
    player.settle();
    EXPECT_EQ(player.winsOf(kGame), 2);
}

}  // namespace
}  // namespace vaultlark::standin
