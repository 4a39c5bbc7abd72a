/*
 * Builds two scenes of fireworks, one with a picture for each of four letters and one with sparks
 * in the middle of the sky. Neither uses the win script or has a winning run.
 */
#include "support/standin/games/Fireworks.h"

#include <fmt/core.h>

#include "support/standin/Parts.h"

namespace vaultlark::standin {
namespace {

Scenery buildLetters(SceneBuilder& files, const std::string& /*winScript*/) {
    writeParticleFiles(files);
    int count = 0;
    for (const char letter : {'R', 'E', 'W', 'A'}) {
        // The count goes up before it is used, so R gets one dot and A four.
        files.paintedFrame(fmt::format("img/items/s05_fire_{}.jpg", letter), {200, 200},
                           dots(++count, {200, 200}, kWhite));
    }
    return {{panel("item_panel")}};
}

Scenery buildCourses(SceneBuilder& files, const std::string& /*winScript*/) {
    writeParticleFiles(files);
    return {{sketch::node("sky", {sparks("s02_fireup_high")}).at(kMiddle)}};
}

}  // namespace

Game letterFireworks() {
    return {.name = "s05", .openedBy = "scene", .build = buildLetters};
}

Game courseFireworks() {
    return {.name = "s02_p01", .openedBy = "pop", .build = buildCourses};
}

}  // namespace vaultlark::standin
