/*
 * Builds a wide touch area and, apart from it, a tower with a clue above it. The win script is not
 * used and no winning run is given.
 */
#include "support/standin/games/DragPuzzle.h"

#include "support/standin/Parts.h"

namespace vaultlark::standin {
namespace {

Scenery build(SceneBuilder& /*files*/, const std::string& /*winScript*/) {
    const Sketch view = sketch::layout("s03_p05_1_drag", {block("tower", "#c0b0a0", {}, {80, 260}),
                                                          label("clue", "A clue!", {0, 160})})
                            .at({500, 800});
    const Sketch touchArea = sketch::layout("s03_p05_1_drag_panel").at({0, 250}).size({750, 860});
    // The view is a sibling of the touch area and not its child, so moving it leaves the area in
    // place.
    return {{Sketch(touchArea).withText("background", "#3878a8").touchable(), view,
             instruction("Drag over the sky. The tower moves the other way.")}};
}

}  // namespace

Game dragPuzzle() {
    return {.name = "s03_p05_1", .openedBy = "pop", .build = build};
}

}  // namespace vaultlark::standin
