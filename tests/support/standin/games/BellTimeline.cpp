/*
 * Builds a pop-up in which a bell swings along a timeline with sound events, and a key carries the
 * win script.
 */
#include "support/standin/games/BellTimeline.h"

#include "support/standin/Parts.h"

namespace vaultlark::standin {
namespace {

// Each "qiaozhong" event falls on a frame where the swing is widest, from 5 to 55 in steps of ten.
constexpr char kTimeline[] = R"({"frames":60,
    "tracks":[{"node":"bell","property":"rotation","keys":[[0,0],[5,15],[15,-15],[25,15],[35,-15],[45,15],[55,-15],[60,0]]}],
    "events":[{"frame":5,"name":"qiaozhong"},{"frame":10,"name":"echo"},{"frame":15,"name":"qiaozhong"},
              {"frame":25,"name":"qiaozhong"},{"frame":35,"name":"qiaozhong"},{"frame":45,"name":"qiaozhong"},
              {"frame":55,"name":"qiaozhong"}]})";

Scenery build(SceneBuilder& files, const std::string& winScript) {
    writeSounds(files, {"qiaozhong_effect_0.mp3", "qiaozhong_effect_1.mp3"});
    return {{block("bell", "#c09040", {kMiddle.x, 950}, {200, 280}).with("anchor", "[0.5,1]"),
             sketch::clickPanel({key("heard", "Heard it", {kMiddle.x, 400}).custom(winScript)}),
             instruction("Listen to the bell.")},
            kTimeline};
}

}  // namespace

Game bellTimeline() {
    return {.name = "s03_p06_OnceAction", .openedBy = "pop", .build = build};
}

}  // namespace vaultlark::standin
