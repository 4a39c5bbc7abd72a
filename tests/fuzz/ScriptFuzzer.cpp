// The input is {"custom": {NODE: SCRIPT, ...}, "moves": [...]}: the panel scripts and lock settings of a
// `FuzzRoom`, and what the player then does in it.
#include "foundation/JsonValue.h"
#include "fuzz/FuzzRoom.h"
#include "fuzz/Fuzzing.h"

namespace vaultlark {
namespace {

constexpr std::size_t kMostMoves = 24;
constexpr std::string_view kDataFile = R"json({
    "h": "[\"hint_1\",\"hint_2\"]", "a": "[\"answer_1\"]", "e": "[[],[[2]],\"s01\"]",
    "i": "{\"map_i.png\":{\"pop\":[\"p01\"]},\"key_i.png\":{\"getshowpreview\":true}}"})json";

void setScripts(Node& root, const JsonValue& scripts) {
    for (const JsonValue* script : scripts.children()) {
        Node* node = find(&root, script->getName());
        if (node) node->setCustomProperty(script->size() > 0 ? script->str() : script->as_string());
    }
}

}  // namespace

void fuzz(std::string_view input) {
    const RefPtr<JsonValue> plan = JsonValue::parse(input);
    FuzzRoom room(kDataFile, [&](MainScene& scene) {
        for (const char* name : kFuzzScenes) {
            scene.whenShown(name, [&](Node& root) { setScripts(root, *plan->objectForKey("custom")); });
        }
        // The first scene was wired before it had its scripts.
        scene.changeScene("s00");
    });
    for (const char* move : {"newbie_panel", "wait", "help_panel"}) room.play(move);
    JsonValue::Children moves = plan->objectForKey("moves")->children();
    moves.resize(std::min(moves.size(), kMostMoves));
    for (const JsonValue* move : moves) room.play(move->as_string());
    room.play("wait");
    drawSmall();
}

}  // namespace vaultlark
