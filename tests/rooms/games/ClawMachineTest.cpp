/*
 * Tests the claw machine on two levels: ClawGrid alone, which turns presses into a cell and a
 * route, and the whole machine as the rooms set it up. In a room, steerClaw presses the direction
 * buttons, the route gathers in the room's temporary password, and the grab button compares it
 * with the answer. The timing tests then follow the claw down, up and home by waiting and looking
 * at the nodes. A grab that doesn't win puts claw and route back to the start, so one machine can
 * be tried several times.
 */
#include "rooms/games/ClawMachine.h"

#include <gmock/gmock.h>

#include "foundation/JsonValue.h"
#include "support/standin/StandInPlayer.h"
#include "support/standin/games/ClawMachine.h"

namespace vaultlark::standin {
namespace {

constexpr char kGame[] = "s03_p01_3";
constexpr char kGrab[] = "s06_p09_button_confirm";

TEST(ClawGrid, RefusesMovesOverTheEdgeWithoutATrace) {
    struct Case {
        std::string_view presses, route;
        int column, row;
    };
    // A new grid starts at column 0, row 1, and both run from 0 to 3. Press 0 adds a row and 2
    // takes one away; 3 adds a column and 1 takes one away. For "2213" the first 2 reaches row 0,
    // the second 2 and the 1 are refused, and the 3 reaches column 1, which leaves the route "23".
    for (const Case& c : {Case{"1", "", 0, 1},
                          {"0000", "00", 0, 3},
                          {"3333", "333", 3, 1},
                          {"2213", "23", 1, 0},
                          {"30032", "30032", 2, 2}}) {
        ClawGrid grid;
        for (const char press : c.presses) grid.move(static_cast<ClawMove>(press - '0'));
        EXPECT_EQ(std::tuple(grid.route(), grid.column(), grid.row()), std::tuple(c.route, c.column, c.row))
            << c.presses;
    }
}

// The presses that lead the claw through these position codes (tens the column, units the row).
std::string pressesThrough(std::initializer_list<int> codes) {
    std::string presses;
    // Compares neighbouring codes, so n codes give n - 1 presses and the list needs at least one
    // code. {1, 11, 12, 22, 21, 11} has the steps +10, +1, +10, -1 and -10 and gives "30321".
    for (const int* code = codes.begin(); code + 1 != codes.end(); ++code) {
        const int step = code[1] - code[0];
        const char press = step == 1 ? '0' : step == -10 ? '1' : step == -1 ? '2' : '3';
        // The choice above falls back to '3' for any other step, so without this check a mistyped
        // code would pass for a move to the next column.
        EXPECT_TRUE(step == 1 || step == -1 || step == 10 || step == -10) << *code;
        presses += press;
    }
    return presses;
}

// Each machine's winning route, as its room's story lays it out.
TEST(ClawMachine, TheRouteOfEachRoomWins) {
    // Each list begins with 1, which is column 0, row 1, the cell where a new grid starts.
    const struct {
        const char* room;
        const char* game;
        std::string presses;
    } machines[] = {{"CandyShop", "s06_p09", pressesThrough({1, 2, 12, 22, 21, 11, 10})},
                    {"Office2020", "s03_p04_4", pressesThrough({1, 11, 12, 22, 21, 11})},
                    {"Liyuqi", "n93_j91_5", pressesThrough({1, 11, 12, 22, 21, 11})},
                    {"Hohoho4", "s02_p05_lock", pressesThrough({1, 11, 21, 22, 12, 11})},
                    {"GameCenter", "s03_p01_3", pressesThrough({1, 11, 12, 13, 23, 22})},
                    // The arcades give the buttons themselves: 0, 2, 3, 1, 3, 0.
                    {"ShopNight2021", "s05_p02_3", pressesThrough({1, 2, 1, 11, 1, 11, 12})},
                    {"Yulan2021", "s05_p02_3", pressesThrough({1, 2, 1, 11, 1, 11, 12})},
                    {"Jinja", "s05_p02_3", pressesThrough({1, 2, 1, 11, 1, 11, 12})},
                    {"Halloween2021_1", "s05_p02_3", pressesThrough({1, 2, 1, 11, 1, 11, 12})}};
    for (const auto& [room, game, presses] : machines) {
        StandInPlayer player(room);
        player.enter().openGame(game).settle();
        steerClaw(player, presses);
        player.tap(kGrab);
        EXPECT_EQ(player.winsOf(game), 1) << room << " " << presses;
    }
}

class ClawMachineTest : public testing::Test {
protected:
    ClawMachineTest() { player.enter().openGame(kGame).settle(); }
    Vec2 holder() const { return player.node("s06_p09_holder").position(); }

    StandInPlayer player{"GameCenter"};
};

TEST_F(ClawMachineTest, TakesNoPressWhileItMovesAndPaysOutAfterThePrizeHasFallen) {
    EXPECT_EQ(holder(), (Vec2{320, 1222}));
    // The second press lands while the claw still moves and must be dropped. If it counted, the
    // route below would begin with two 3s.
    player.tap("s06_p09_button_3", Then::Hurry).tapOver("s06_p09_button_3");
    steerClaw(player, "0032");
    EXPECT_EQ(player.room().getTempPWD(), "30032");
    EXPECT_EQ(holder(), (Vec2{550, 1207}));

    // Three looks at one grab: at 3.4 seconds there is no prize and no second grab, at 9.4 the
    // prize shows but hasn't won yet, and at 9.7 the win is counted.
    player.tap(kGrab, Then::Hurry).wait(3.4);
    EXPECT_FALSE(player.sees("s06_p09_wawa_1"));
    EXPECT_FALSE(player.canTap(kGrab));
    player.wait(6);
    EXPECT_TRUE(player.sees("s06_p09_wawa_1"));
    EXPECT_EQ(player.winsOf(kGame), 0);
    player.wait(0.3);
    EXPECT_EQ(player.winsOf(kGame), 1);
    EXPECT_EQ(player.node("s06_p09_wawa_1").position().y, -300);
    // The win has also been stored in the saved scene data, under "s06_p09" and not under the name
    // of the game.
    EXPECT_FALSE(player.room().getStoredSceneInfos()->objectForKey("s06_p09")->empty());
}

TEST_F(ClawMachineTest, ResetsAfterAnotherRouteOrWithARequirementMissing) {
    const auto expectAnEmptyGrab = [this](std::string_view route) {
        steerClaw(player, route);
        player.tap(kGrab);
        EXPECT_EQ(player.winsOf(kGame), 0) << route;
        EXPECT_FALSE(player.sees("s06_p09_wawa_1"));
        EXPECT_EQ(player.room().getTempPWD(), "");
        EXPECT_EQ(holder(), (Vec2{320, 1222}));
    };
    // No press at all, a wrong route, and the right route with one press too many: the whole route
    // has to match, not just its beginning. Each pass also relies on the reset of the one before,
    // since steering goes on from wherever the claw stands.
    for (const char* route : {"", "033", "300321"}) expectAnEmptyGrab(route);
    player.room().deleteRequire("p_s04_open");
    expectAnEmptyGrab("30032");

    player.room().getRequire("p_s04_open");
    steerClaw(player, "30032");
    player.tap(kGrab);
    EXPECT_EQ(player.winsOf(kGame), 1);
}

TEST_F(ClawMachineTest, CanCloseAtTheBottomAndHideItsCloseButton) {
    static constexpr ClawSetup kSetup{
        .answer = "3",
        .grid = {.home = {340, 1200}, .columnStep = {75, 0}, .rowStep = {4, -20}},
        .clawRestY = 188,
        .closesAtBottom = true,
        .swings = 2,
        .prize = {.node = "s06_p09_wawa_0", .companion = "s06_p09_wawa_1", .dropY = -30, .dropSeconds = 0.5F},
        .closeButton = "s03_p04_4_btn_close",
    };
    // Adds a machine with this setup to the popup that is already open, so the options are tested
    // apart from what any room chooses.
    attach<ClawMachine>(player.room(), &player.top(), kGame, kSetup);
    // The route is still empty and the answer is "3", so this grab fails. At 3 seconds the open
    // claw is down at 0 and hidden; at 6 it is back at its rest height of 188 and visible, with
    // the other claw picture hidden.
    player.settle().tap(kGrab, Then::Hurry).wait(3);
    EXPECT_EQ(player.node("s06_p09_claw_0").position().y, 0);
    EXPECT_EQ(player.node("s06_p09_claw_0").opacity(), 0);
    player.wait(3);
    EXPECT_EQ(player.node("s06_p09_claw_0").position().y, 188);
    EXPECT_EQ(player.node("s06_p09_claw_0").opacity(), 255);
    EXPECT_EQ(player.node("s06_p09_claw_1").opacity(), 0);
    EXPECT_TRUE(player.sees("s03_p04_4_btn_close"));
    // After a failed grab the close button is gone only for a while. After the win further down it
    // stays hidden even when everything has settled.
    EXPECT_FALSE(player.wait(0.5).sees("s03_p04_4_btn_close"));
    EXPECT_TRUE(player.settle().sees("s03_p04_4_btn_close"));

    steerClaw(player, "3");
    player.tap(kGrab);
    EXPECT_EQ(player.winsOf(kGame), 1);
    EXPECT_TRUE(player.sees("s06_p09_wawa_1"));
    EXPECT_FALSE(player.sees("s03_p04_4_btn_close"));
}

TEST(ClawMachine, TheWayHomeTakesASecondPerColumn) {
    const struct {
        const char* room;
        const char* game;
        float homeY;
        // From the grab to the start of the way home.
        double seconds;
    } machines[] = {{"CandyShop", "s06_p09", 1270, 6.1}, {"Yulan2021", "s05_p02_3", 1200, 6.2}};
    // Each route ends in the second row, so only the column can tell the way home its length.
    const std::pair<std::string_view, int> routes[] = {{"", 0}, {"33", 2}, {"333", 3}};
    for (const auto& machine : machines) {
        for (const auto& [route, column] : routes) {
            SCOPED_TRACE(std::string(machine.room) + " " + std::string(route));
            StandInPlayer player(machine.room);
            player.enter().openGame(machine.game).settle();
            steerClaw(player, route);
            const auto holderY = [&player] { return player.node("s06_p09_holder").position().y; };
            // Looks 0.1 seconds before and after the expected arrival. For Yulan2021 and "333"
            // that is 6.2 + 3 seconds, so at 9.1 the holder must not be at its home height yet and
            // at 9.3 it must be.
            player.tap(kGrab, Then::Hurry).wait(machine.seconds + column - 0.1);
            EXPECT_NE(holderY(), machine.homeY);
            player.wait(0.2);
            EXPECT_EQ(holderY(), machine.homeY);
        }
    }
}

TEST(ClawMachine, InTheOfficeNeedsItsRequirementAndHidesItsCloseButtonOnTheWayHome) {
    constexpr char kOfficeGame[] = "s03_p04_4";
    StandInPlayer player("Office2020");
    player.enter().openGame(kOfficeGame).room().deleteRequire("p_s01_p01_2");
    // This is the route that wins in this room, so only the deleted requirement can make the grab
    // fail. The close button is then visible at 5.9 seconds, hidden at 7.8 and back at 8.2.
    steerClaw(player, "30321");
    EXPECT_EQ(player.node("s06_p09_holder").position(), (Vec2{460, 1255}));
    EXPECT_TRUE(player.tap(kGrab, Then::Hurry).wait(5.9).sees("s03_p04_4_btn_close"));
    EXPECT_FALSE(player.wait(1.9).sees("s03_p04_4_btn_close"));
    EXPECT_TRUE(player.wait(0.4).sees("s03_p04_4_btn_close"));
    EXPECT_EQ(player.winsOf(kOfficeGame), 0);
}

TEST(ClawMachine, InTheFourthSeriesNeedsTheMark) {
    constexpr char kArcadeGame[] = "s05_p02_3";
    StandInPlayer player("Yulan2021");
    player.enter().openGame(kArcadeGame).room().deleteRequire("p_s04_p01_mark");
    steerClaw(player, "023130");
    // The winning route ends at column 1, row 2, one column and one row from the start. Without
    // the mark the claw returns to (344, 1180) and nothing is won.
    EXPECT_EQ(player.node("s06_p09_holder").position(), (Vec2{423, 1160}));
    EXPECT_EQ(player.tap(kGrab).node("s06_p09_holder").position(), (Vec2{344, 1180}));
    EXPECT_EQ(player.winsOf(kArcadeGame), 0);
}

}  // namespace
}  // namespace vaultlark::standin
