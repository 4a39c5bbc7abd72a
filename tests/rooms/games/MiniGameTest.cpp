/*
 * Wins games whose pop-up lacks one node, to show that the game can do without it and that its
 * absence is logged. A case takes the node away before the room is entered, then plays the
 * solution kept in the room's notes. The last test stacks a wrong burger and checks that clearing
 * it runs to its end without the mark.
 */
#include "rooms/games/MiniGame.h"

#include <gmock/gmock.h>

#include "support/LogCapture.h"
#include "support/standin/RoomNotes.h"
#include "support/standin/StandInPlayer.h"
#include "support/standin/games/BurgerStacking.h"

namespace vaultlark::standin {
namespace {

using testing::Contains;
using testing::HasSubstr;

// The result refers into the room's notes and is good no longer than they are. An unknown name
// throws, so a mistyped case fails with that name.
const Game& gameOf(std::string_view room, std::string_view name) {
    for (const Game& game : notesOn(room).games) {
        if (game.name == name) return game;
    }
    throw PlayError("No game " + std::string(name));
}

TEST(MiniGame, CanBeWonWithoutANodeThatOnlyItsLooksOrAnExtraNeed) {
    struct Case {
        const char* room;
        const char* game;
        const char* node;
    };
    for (const auto& [room, game, node] : {Case{"Hamburger2024g", "s04_p01", "s04_p01_tapIcon"},
                                           {"Hamburger2024g", "s04_p01", "s04_p01_bread_up"},
                                           {"Toy2023", "s04_p04_1", "s04_p04_1_bubble_0"},
                                           {"Halloween", "s03_p05", "p"},
                                           {"Hanabi", "s06_p03_game", "life_panel"},
                                           {"Hanabi", "s06_p03_game", "reset_btn"},
                                           {"Cinema2021", "s05_p04_1", "s05_p04_1_box"},
                                           {"Hongbai", "s00_p01_3_remote_lock", "s00_p01_3_remote_label"},
                                           {"Police2022", "s09_p02_3_game", "s09_p02_3_reset"},
                                           {"Lamian", "s02_p04", "s02_p04_board_0"},
                                           {"Maho2021", "s03_p02_1", "s03_p02_1_p_in"}}) {
        SCOPED_TRACE(fmt::format("{} without {}", room, node));
        // The capture starts before the player, so that it covers the loading as well.
        LogCapture log;
        StandInPlayer player(room);
        player.files().takeAway(game, node);
        EXPECT_NO_THROW(gameOf(room, game).win(player.enter().openGame(game)));
        EXPECT_EQ(player.winsOf(game), 1);
        // Other messages may stand beside the expected one, which in the first case contains
        // s04_p01.csb: "s04_p01_tapIcon".
        EXPECT_THAT(log.faults(), Contains(HasSubstr(fmt::format("{}.csb: \"{}\"", game, node))));
    }
}

TEST(MiniGame, AWrongBurgerIsClearedAlsoWithoutItsMark) {
    StandInPlayer player("Hamburger2024g");
    player.files().takeAway("s04_p01", "s04_p01_wrongAC");
    player.enter().openGame("s04_p01");
    stackIngredients(player, "02102431");
    // All eight ingredients still lie there after a second; two seconds later the area, the input
    // and the animating flag have to be cleared.
    EXPECT_EQ(player.wait(1).node("bread_area").children().size(), 8);
    EXPECT_TRUE(player.wait(2).node("bread_area").children().empty());
    EXPECT_EQ(player.room().getTempPWD(), "");
    EXPECT_FALSE(player.room().getAnimating());
}

}  // namespace
}  // namespace vaultlark::standin
