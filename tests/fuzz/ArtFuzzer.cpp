// The input is tried as a sprite sheet, a particle file and a font file, and whatever loads is drawn.
#include "fuzz/Fuzzing.h"
#include "stage/loading/SceneLoader.h"
#include "stage/render/PropertyList.h"
#include "stage/render/Sprite.h"
#include "support/SceneBuilder.h"

namespace vaultlark {
namespace {

SceneBuilder& folder() {
    static SceneBuilder room;
    // Both statics are set up on the first call only, so the scene and its picture are written
    // once and later inputs replace just the file "input".
    [[maybe_unused]] static const SceneBuilder& furnished = room.picture("a.png").scene(
        "users", {Sketch("particles", "sparks").withText("emitter", "input"),
                  Sketch("bitmapText", "digits").withText("font", "input").withText("text", "07\n7 é")});
    return room;
}

void showFrames(Node& parent) {
    // A refused sheet ends the function here, so `value()` is reached only for a file that
    // `addSheet` has already accepted.
    if (!pictures().addSheet("input")) return;
    PropertyList sheet = PropertyList::load("input").value();
    for (const auto& [name, region] : sheet.dictionaries["regions"]) {
        parent.addChild(create<Sprite>(pictures().frame(name)));
    }
}

}  // namespace

void fuzz(std::string_view input) {
    Headless stage(optionsFor(folder().file("input", input).path()));
    Node* root = loadNode("users.csb");
    // The scene file is fixed and only the files it names vary, so a null root means that a bad
    // particle or font file broke the whole scene.
    require(root != nullptr, "a scene loads whatever its particle and font files hold");
    showFrames(*root);
    director().replaceScene(sceneWith(root));
    stage.step(3);
    drawSmall();
    director().step(2);
    drawSmall();
}

}  // namespace vaultlark
