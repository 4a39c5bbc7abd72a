/*
 * Attaches the minigame that belongs to a node name: a memory game for s00_p01_4, a claw machine
 * for s05_p02_3, and nothing for other names. The claw starts from the arcadeClaw layout and gets
 * its requirement before it is attached.
 */
#include "rooms/series4/Arcade.h"

#include "rooms/games/MemoryGame.h"

namespace vaultlark {

ClawSetup arcadeClaw(std::string_view answer) {
    return {.answer = answer,
            .grid = {.home = {340, 1200}, .columnStep = {75, 0}, .rowStep = {4, -20}},
            .clawRestY = 188,
            .closesAtBottom = true,
            .swings = 2,
            .prize = {.node = "s06_p09_wawa_0", .dropY = -30, .dropSeconds = 0.5F},
            .closeButton = "s03_p04_4_btn_close"};
}

void Arcade::setUp(MainScene& room, Node* game, const std::string& name) {
    if (name == "s00_p01_4") attach<MemoryGame>(room, game, name, &memoryStage_);
    if (name == "s05_p02_3") {
        static constexpr List<const char*> kRequirements{"p_s04_p01_mark"};
        ClawSetup claw = arcadeClaw("023130");
        claw.requirements = kRequirements;
        attach<ClawMachine>(room, game, name, claw);
    }
}

}  // namespace vaultlark
