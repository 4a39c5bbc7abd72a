/*
 * Opens a pop-up whose timeline narrows a curtain to nothing, and writes the pop-up "s08_p02_2"
 * that lies behind it.
 */
#include "support/standin/games/PassAnimation.h"

#include "support/standin/Parts.h"

namespace vaultlark::standin {
namespace {

// Just the width shrinks, from 1 to 0.
constexpr char kTimeline[] =
    R"({"tracks":[{"node":"curtain","property":"scale","keys":[[0,[1,1]],[30,[0,1]]]}]})";

Scenery build(SceneBuilder& files, const std::string& /*winScript*/) {
    files.popup("s08_p02_2", {label("note", "Behind the curtain.", kMiddle)});
    return {{block("curtain", "#c04060", kMiddle, {500, 700})}, kTimeline};
}

}  // namespace

Game passAnimation() {
    return {.name = "s08_p02_2_pass", .openedBy = "pop", .build = build};
}

}  // namespace vaultlark::standin
