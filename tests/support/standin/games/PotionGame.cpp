/*
 * Builds a glass that holds a clipped liquid and a tap area, three streams that start out
 * invisible, and keys for the potions. The win script sits on the tap area, which is also where
 * `win` pours. The timeline belongs to the whole scenery and turns the glass by its name.
 */
#include "support/standin/games/PotionGame.h"

#include "support/Player.h"
#include "support/standin/Parts.h"

namespace vaultlark::standin {
namespace {

constexpr Size kBottle{200, 240};
// The glass swings to 12, then to -12, and ends at 0, upright as it began.
constexpr char kTimeline[] = R"({"frames":30,"animations":{"anim_s03_p02_1_fail":[0,30]},
    "tracks":[{"node":"glass","property":"rotation","keys":[[0,0],[8,12],[22,-12],[30,0]]}]})";

// Opacity 0 keeps the stream in the scene but unseen until something raises it.
Sketch stream(std::string_view name, std::string_view color) {
    return block(name, color, {kMiddle.x, 890}, {24, 200}).with("opacity", "0");
}

// So that the potions can be told apart in the bag.
void paintIcon(SceneBuilder& files, const std::string& item, Color color) {
    files.paintedFrame("img/items/" + item, {64, 64},
                       {{{{24, 4}, {16, 20}}, kWhite}, {{{12, 24}, {40, 36}}, color}});
}

Scenery build(SceneBuilder& files, const std::string& winScript) {
    paintIcon(files, kBluePotion, {57, 147, 210});
    paintIcon(files, kGreenPotion, {65, 197, 99});
    paintIcon(files, kPurplePotion, {136, 66, 196});
    const Sketch liquid = block("s03_p02_1_bottle_fail", "#ffffff", kBottle.center(), kBottle);
    // The container clips at height 0, so nothing of the full-size liquid shows at first. A
    // greater height uncovers it from the container's origin on.
    const Sketch container = sketch::layout("s03_p02_1_bottle_fail_container", {liquid})
                                 .at({0, 0})
                                 .size({kBottle.width, 0})
                                 .with("clip", "true");
    // Covers the whole bottle and comes after the container, so that a tap anywhere on the glass
    // meets it.
    const Sketch tapArea =
        sketch::layout("s03_p02_1_add_btn").at({0, 0}).size(kBottle).touchable().custom(winScript);
    // The anchor in the middle makes the glass turn about its own centre.
    const Sketch glass = sketch::layout("glass", {container, tapArea})
                             .at(kMiddle)
                             .size(kBottle)
                             .with("anchor", "[0.5,0.5]")
                             .withText("background", "#c8d8e0");
    return {{glass, stream("s03_p02_1_p_in", "#8842c4"), stream("s03_p02_1_b_in", "#3993d2"),
             stream("s03_p02_1_g_in", "#41c563"), itemKeys(files, {kBluePotion, kGreenPotion, kPurplePotion}),
             instruction("Pour blue, green and purple into the bottle.")},
            kTimeline};
}

// A potion has to be in hand before the tap, and the order is the one that the instruction gives.
void win(Player& player) {
    for (const char* potion : {kBluePotion, kGreenPotion, kPurplePotion}) {
        holdItem(player, potion);
        player.tap("s03_p02_1_add_btn");
    }
}

}  // namespace

Game potionGame() {
    return {.name = "s03_p02_1", .build = build, .win = win};
}

}  // namespace vaultlark::standin
