/*
 * Builds three ways to the review buttons: a scene that has them at once, a dialog whose door
 * leads to a second scene, and a dialog on the review scene itself. They share the hidden buttons
 * and the key that carries the win script. Each `win` first gets past what hides the buttons, then
 * taps "btn_review" and "onward", in that order.
 */
#include "support/standin/games/ReviewEnding.h"

#include <fmt/core.h>

#include "support/Player.h"
#include "support/standin/Parts.h"

namespace vaultlark::standin {
namespace {

constexpr char kTimeline[] = R"({"frames":10})";

Sketch onward(const std::string& script) {
    return sketch::clickPanel({key("onward", "The end", {kMiddle.x, 300}).custom(script)});
}

// The buttons start out hidden, so tapping one depends on the room showing it first.
Sketch reviewButtons() {
    return panel("buttons", {key("btn_review", "Review", {200, 900}).hidden(),
                             key("btn_moregame", "More games", {375, 900}).hidden(),
                             key("pop_funboard", "Fun board", {550, 900}).hidden()});
}

// Leaves the lower part of the screen to what it reveals.
Sketch dialog(const std::string& text) {
    // The panel's name is derived from the label's: "s05_dialog" gives "s05_dialog_panel", the
    // name that `readUntil` is called with. The label starts empty.
    Sketch box = sketch::layout(text + "_panel", {label(text, "", {kMiddle.x, 150})});
    return box.at({0, 520}).size({kScreen.width, 300}).withText("background", "#303850").touchable();
}

Sketch funBoardDiscs() {
    Sketch discs = panel("anim_panel").hidden();
    for (int i = 0; i < 4; ++i) {
        const Vec2 place{135 + 160 * static_cast<float>(i), 760};
        // Anchored at the middle of its lower edge, the hand turns about that end.
        discs.add(
            block(fmt::format("click_img_round{}", i), "#ffd040", place, {16, 70}).with("anchor", "[0.5,0]"));
        discs.add(key(fmt::format("click_round{}", i), "Turn", {place.x, 540}));
    }
    return discs;
}

// Taps the dialog on until the node shows. It settles first, so that the opening has finished
// before the first look. After ten taps it returns without an error of its own, and the caller's
// next tap has to find its target.
void readUntil(Player& player, const std::string& dialogPanel, const std::string& revealed) {
    constexpr int kMostLines = 10;
    player.settle();
    for (int i = 0; i < kMostLines && !player.sees(revealed); ++i) player.tap(dialogPanel);
}

}  // namespace

Game reviewScene(std::string name) {
    return {.name = std::move(name),
            .build =
                [](SceneBuilder&, const std::string& script) {
                    return Scenery{{reviewButtons(), onward(script)}};
                },
            .win = [](Player& player) { player.settle().tap("btn_review").tap("onward"); }};
}

Game dialogBeforeReview(std::string name, std::string door) {
    // Both lambdas keep their own copy of `door`, because they run after this function has
    // returned.
    const auto build = [door](SceneBuilder& files, const std::string& script) {
        // The win script goes to the second scene: the room is cleared there, not in the scene
        // with the dialog.
        files.scene("s05", {backdrop(), reviewButtons(), onward(script)});
        files.scene("fun_board", {backdrop(), label("fun_board_text", "Not yet!", kMiddle), funBoardDiscs(),
                                  key("btn_close", "Close", {kMiddle.x, 300})});
        Sketch way = sketch::layout(door, {label("s00_p03_open", "Go on", {100, 50}).hidden()});
        // Hidden until the dialog reveals it. Its own script names the scene "s05" that was
        // written above.
        way.at({275, 250})
            .size({200, 100})
            .withText("background", "#60b070")
            .hidden()
            .custom(R"({"scene":["s05"]})");
        return Scenery{
            {sketch::clickPanel({way}), dialog("s05_dialog"), label("s05_arrow", "(tap)", {kMiddle.x, 560})},
            kTimeline};
    };
    const auto win = [door](Player& player) {
        readUntil(player, "s05_dialog_panel", door);
        player.tap(door).tap("btn_review").tap("onward");
    };
    return {.name = std::move(name), .build = build, .win = win};
}

Game dialogOnReviewScene() {
    // Here the dialog and the buttons share one scene, so no second scene is written and the win
    // script stays in this one. The hidden block is what `win` waits for.
    const auto build = [](SceneBuilder&, const std::string& script) {
        return Scenery{{block("s06_after", "#60b070", kMiddle, {300, 200}).hidden(), reviewButtons(),
                        onward(script), dialog("s06_dialog")},
                       kTimeline};
    };
    const auto win = [](Player& player) {
        readUntil(player, "s06_dialog_panel", "s06_after");
        player.tap("btn_review").tap("onward");
    };
    return {.name = "s06", .build = build, .win = win};
}

}  // namespace vaultlark::standin
