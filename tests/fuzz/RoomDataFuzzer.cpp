// The input is the data file of a `FuzzRoom`, whose story, hints, item rules and ending are then gone
// through.
#include "fuzz/FuzzRoom.h"
#include "fuzz/Fuzzing.h"

namespace vaultlark {
namespace {

using Moves = std::initializer_list<const char*>;

void playAll(FuzzRoom& room, Moves moves) {
    for (const char* move : moves) {
        room.play(move);
        room.play("wait");
    }
}

}  // namespace

void fuzz(std::string_view input) {
    MainScene* scene = nullptr;
    FuzzRoom room(input, [&](MainScene& made) { scene = &made; });
    playAll(room, {"newbie_panel", "newbie_panel", "newbie_panel", "help_panel"});
    playAll(room, {"btn_hint", "btn_next", "btn_answer", "btn_next"});
    drawSmall();
    playAll(room, {"btn_close"});

    for (const char* item : {"key_i.png", "map_i.png", "cup_i.png"}) scene->getItem(item, false);
    playAll(room, {"key_i.png", "map_i.png", "cup_i.png", "cup_i.png", "btn_close", "restart"});

    scene->changeScene("s01");
    playAll(room, {"end_dialog_panel", "end_dialog_panel", "end_dialog_panel"});
}

}  // namespace vaultlark
