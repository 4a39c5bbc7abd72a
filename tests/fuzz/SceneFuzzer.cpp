// The input is a scene file. It is shown, resized, animated, touched, copied and drawn.
#include "fuzz/Fuzzing.h"
#include "stage/loading/SceneLoader.h"
#include "stage/render/Picture.h"
#include "support/Aim.h"
#include "support/SceneBuilder.h"

namespace vaultlark {
namespace {

constexpr std::size_t kMostTouchedNodes = 8;

SceneBuilder& folder() {
    static SceneBuilder room;
    // These files are written once and have fixed names, so a scene file can refer to them, while
    // `input.csb` is replaced for each input.
    [[maybe_unused]] static const SceneBuilder& furnished =
        room.picture("a.png")
            .frames({"f.png"})
            .scene("part", {sketch::button("inner")})
            .file("dots.plist", "<plist><dict><key>count</key><integer>5</integer></dict></plist>")
            .file("a.fnt", R"({"picture":"a.png","lineHeight":8,"glyphs":{"7":[0,0,8,8,9]}})");
    return room;
}

void touchChildren(Headless& stage, const Node& root) {
    // The size is read again on every pass, so the index stays valid even if a touch removes
    // children.
    for (std::size_t i = 0; i < std::min(root.children().size(), kMostTouchedNodes); ++i) {
        // Taken once, before the touches, so the node is not needed again if the tap removes it.
        const Vec2 middle = middleOf(*root.children()[i]);
        stage.tap(middle);
        stage.drag(middle, middle + Vec2{-90, 90}, 2);
        director().dispatchWheel(middle, -1);
    }
}

}  // namespace

void fuzz(std::string_view input) {
    Headless stage(optionsFor(folder().file("input.csb", input).path()));
    pictures().addSheet("Pic01.plist");
    const RefPtr<Node> root = loadNode("input.csb");
    if (!root) return;
    director().replaceScene(sceneWith(root));
    root->setContentSize({1000, 1625});

    const RefPtr<Timeline> timeline = loadTimeline("input.csb");
    timeline->setFrameEventCallback([](const std::string& /*event*/) {});
    timeline->play(Playback::Loop);
    root->runAction(timeline);
    stage.step(3);
    touchChildren(stage, *root);
    drawSmall();

    // The input need not have an animation of this name, and it is asked for all the same.
    timeline->play("open", Playback::Once);
    // The clone is finished before it is added, so the copy does not contain itself.
    root->addChild(root->clone());
    stage.settle(1);
    drawSmall();
}

}  // namespace vaultlark
