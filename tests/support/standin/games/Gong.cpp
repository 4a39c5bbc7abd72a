/*
 * Paints four pictures of a gong and builds one touchable gong that starts with the first. It has
 * no winning run and leaves the win script unused.
 */
#include "support/standin/games/Gong.h"

#include <fmt/core.h>

#include "support/standin/Parts.h"

namespace vaultlark::standin {
namespace {

Scenery build(SceneBuilder& files, const std::string& /*winScript*/) {
    constexpr Size kGong{300, 300};
    for (int i = 0; i < 4; ++i) {
        files.paintedFrame(fmt::format("img/items/s03_p08_damoluo{}.png", i), kGong,
                           dots(i + 1, kGong, {230, 180, 70}));
    }
    // A layout is placed by its lower left corner, so half its size is taken off to centre it.
    Sketch gong = sketch::layout("s03_p08_damo_luo").at(kMiddle - kGong.center()).size(kGong);
    return {{gong.frame("img/items/s03_p08_damoluo0.png").touchable(), instruction("Tap the gong.")}};
}

}  // namespace

Game gong() {
    return {.name = "s03_p08", .build = build};
}

}  // namespace vaultlark::standin
