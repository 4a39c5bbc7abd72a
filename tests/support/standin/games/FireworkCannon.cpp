/*
 * Builds a cannon that takes a shell, and a timeline that carries the shell up and then shows a
 * burst. The winning run takes the shell in hand before it taps the cannon, which carries the win
 * script.
 */
#include "support/standin/games/FireworkCannon.h"

#include "support/Player.h"
#include "support/standin/Parts.h"

namespace vaultlark::standin {
namespace {

// The tracks find the nodes "shell" and "p_s00_fireworkFirst" by name. The shell climbs from 560
// to 980, where the burst is placed, and the burst appears on frame 30, just as it arrives.
constexpr char kTimeline[] = R"({"frames":30,
    "tracks":[{"node":"shell","property":"position","keys":[[0,[375,560]],[30,[375,980]]]},
              {"node":"p_s00_fireworkFirst","property":"visible","keys":[[0,false],[30,true]]}]})";

Scenery build(SceneBuilder& files, const std::string& winScript) {
    writeParticleFiles(files);
    const Sketch cannon = sketch::layout("use_s06_p03_1_1_shell")
                              .at({315, 420})
                              .size({120, 200})
                              .withText("background", "#202028")
                              .touchable()
                              .custom(winScript);
    // Hidden here as well as on frame 0, so that it does not show before the timeline plays.
    const Sketch burst = Sketch("particles", "p_s00_fireworkFirst")
                             .withText("emitter", "particle/fireworks.plist")
                             .at({kMiddle.x, 980})
                             .hidden();
    return {{block("shell", "#e05050", {kMiddle.x, 560}, {40, 40}), cannon, burst,
             itemKeys(files, {kFireworkShell}), instruction("Use the shell on the cannon, and watch.")},
            kTimeline};
}

void win(Player& player) {
    holdItem(player, kFireworkShell);
    player.tap("use_s06_p03_1_1_shell");
}

}  // namespace

Game fireworkCannon() {
    return {.name = "s00_p04", .openedBy = "pop", .build = build, .win = win};
}

}  // namespace vaultlark::standin
