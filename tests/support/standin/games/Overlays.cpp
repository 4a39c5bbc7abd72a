/*
 * Sets up two places for overlays to appear or to stay away: a scene with an old film over it, and
 * a lock. Neither uses the win script or has a `win`. The film's overlay is a scene file of its
 * own, while the rain is a particle file.
 */
#include "support/standin/games/Overlays.h"

#include "support/standin/Parts.h"

namespace vaultlark::standin {
namespace {

// The returned scenery holds just the note. The overlay's scratch is moved by its timeline from x
// 100 at key 0 to x 650 at key 90, at a constant height.
Scenery buildOldFilm(SceneBuilder& files, const std::string& /*winScript*/) {
    // The tint asks for touches, which the overlay must deny it.
    files.scene("action_oldfilter",
                {panel("sepia").withText("background", "#c0904050").touchable(),
                 block("scratch", "#fff0d0", kMiddle, {2, kScreen.height})},
                R"({"tracks": [{"node": "scratch", "property": "position",
                                "keys": [[0, [100, 667]], [90, [650, 667]]]}]})");
    return {{label("note", "A memory, seen as an old film.", kMiddle)}};
}

Scenery buildRain(SceneBuilder& files, const std::string& /*winScript*/) {
    // A speed of 900 over a life of 1.5 carries a drop 900 * 1.5 = 1350 units.
    files.file("particle/rain.plist", particleFile({{"count", 200},
                                                    {"duration", -1},
                                                    {"life", 1.5},
                                                    {"speed", 900},
                                                    {"angle", 270},
                                                    {"xSpread", 375},
                                                    {"startSize", 14},
                                                    {"endSize", 14}}));
    return {{sketch::clickPanel({key("unlock", "Unlock", kMiddle).custom(R"({"closeroot":true})")}),
             instruction("No rain falls on a lock.")}};
}

}  // namespace

Game oldFilm() {
    return {.name = "s01", .openedBy = "scene", .build = buildOldFilm};
}

Game rain() {
    return {.name = "s00_p01_lock", .openedBy = "pop", .build = buildRain};
}

}  // namespace vaultlark::standin
