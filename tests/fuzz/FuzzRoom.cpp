/*
 * Writes one folder of small rooms, which all inputs share, and drives a player through the room
 * Attic in it. The folder is furnished on first use, and each new `FuzzRoom` replaces only the
 * data file before its player opens the room. Every move then goes through one chain of cases, in
 * which a restart comes first, then a wait, an item of the bag and a visible node.
 */
#include "fuzz/FuzzRoom.h"

#include <algorithm>

#include "lobby/RoomsCommon.h"
#include "support/SceneBuilder.h"

namespace vaultlark {
namespace {

using namespace sketch;

constexpr double kLongestWaitSeconds = 3;

Sketch lock(std::string_view name, const std::string& key) {
    return layout(name, {image(key + "0"), image(key + "1"), text(key + "2").size({64, 64}),
                         text(key + "3").size({64, 64}), button(key + "4")});
}

void furnish(SceneBuilder& room) {
    const std::vector<Sketch> nodes{clickPanel({image("x"), image("y"), image("z")}),
                                    lock("code_panel", "a"),
                                    lock("code_panel_ex", "b").add(button("code_btn_confirm")),
                                    image("lid"),
                                    image("door").hidden().custom("s01"),
                                    layout("end_dialog_panel"),
                                    text("end_dialog")};
    const std::string timeline = animations({{"open", 4}, {"shut", 0}});
    for (const std::string_view name : kFuzzScenes) {
        // The first letter decides the kind, so "s00" and "s01" become scenes and "p01" and
        // "p02_onceAction" popups.
        name.starts_with('s') ? room.scene(name, nodes, timeline) : room.popup(name, nodes, timeline);
    }
    room.items({"key_i.png", "map_i.png", "cup_i.png"}).picture("a.png");
    room.frames({"img/items/0.png", "img/items/1.png"});
}

std::string folderWith(std::string_view dataFile) {
    static SceneBuilder room;
    // `furnish` returns nothing, so the comma gives the static its value and the furnishing runs
    // once.
    [[maybe_unused]] static const bool furnished = (furnish(room), true);
    return room.file("Attic_sets", dataFile).path();
}

DirectRoad::Factory factoryFor(std::function<void(MainScene&)> prepare) {
    return [prepare = std::move(prepare)](const std::string& name) {
        MainScene* room = RoomsCommon::create(name);
        if (room) prepare(*room);
        return room;
    };
}

}  // namespace

FuzzRoom::FuzzRoom(std::string_view dataFile, std::function<void(MainScene&)> prepare)
    : player_(factoryFor(std::move(prepare)), folderWith(dataFile), {.packagePath = VAULTLARK_FUZZ_PACKAGE}) {
    player_.open("Attic").start();
}

void FuzzRoom::play(const std::string& move) {
    // Outside the room no other move can be tried, so each one brings the player back in.
    if (move == "restart" || !player_.isInRoom()) {
        player_.quitAndContinue();
    } else if (move == "wait") {
        player_.stage().settle(kLongestWaitSeconds);
    } else if (std::ranges::count(player_.bag(), move) > 0) {
        try {
            player_.tapItem(move, Then::Hurry);
        } catch (const PlayError&) {
            // Something covers the bag.
        }
    } else if (player_.sees(move)) {
        player_.tapOver(move, Then::Hurry);
    }
    // A name that is neither in the bag nor visible does nothing, yet the frame still passes.
    player_.step();
}

}  // namespace vaultlark
