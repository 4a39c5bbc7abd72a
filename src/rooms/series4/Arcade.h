// The claw machine that most rooms of the fourth series share.
#pragma once

#include "rooms/games/ClawMachine.h"

namespace vaultlark {

// The series' model of claw machine, won by the route `answer` while the room holds the `requirements`.
constexpr ClawSetup arcadeClaw(std::string_view answer, List<const char*> requirements = {}) {
    return {.answer = answer,
            .requirements = requirements,
            .grid = {.home = {340, 1200}, .columnStep = {75, 0}, .rowStep = {4, -20}},
            .clawRestY = 188,
            .closesAtBottom = true,
            .swings = 2,
            .prize = {.node = "s06_p09_wawa_0", .dropY = -30, .dropSeconds = 0.5F},
            .closeButton = "s03_p04_4_btn_close"};
}

}  // namespace vaultlark
