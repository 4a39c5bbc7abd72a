// What a room's stand-in needs to know beyond the room's sheet: its mini-games, and its known gaps.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/SceneBuilder.h"

namespace vaultlark {

class Player;

namespace standin {

// The inside of a scene file. The stand-in adds the backdrop and the close button.
struct Scenery {
    std::vector<Sketch> nodes = {};
    // JSON text, such as that of `sketch::animations`.
    std::string timeline = {};
};

// A mini-game or an effect.
struct Game {
    // Of its scene file.
    std::string name;
    // The key of the panel script that opens it: "minigame", "pop" or "scene".
    std::string openedBy = "minigame";
    // Granted on the way in.
    std::vector<std::string> requirements = {};
    // Writes its pictures and other files, and gives its nodes, with `winScript` where the game looks for it.
    std::function<Scenery(SceneBuilder& files, const std::string& winScript)> build;
    // Wins by touch, from one frame after the opening. None for an effect.
    std::function<void(Player&)> win = {};
};

struct RoomNotes {
    std::string room;
    std::vector<Game> games = {};
    // Where the exit leads, if not to the sheet's end node. Its win script shows that node, or else the end
    // scene.
    std::optional<Game> wayOut = {};
    // Writes further files, such as the particles of fireworks over the end scene.
    std::function<void(SceneBuilder&)> writeMore = {};
    // Where the room's data is off the rules on purpose, in the words of the test that would complain.
    std::vector<std::string> gaps = {};
};

// Empty notes for a room that needs none.
const RoomNotes& notesOn(std::string_view room);

// Each in a file of its own, in series/.
std::vector<RoomNotes> series1Notes();
std::vector<RoomNotes> series2Notes();
std::vector<RoomNotes> series3Notes();
std::vector<RoomNotes> series4Notes();
std::vector<RoomNotes> series5Notes();
std::vector<RoomNotes> series6Notes();
std::vector<RoomNotes> series7Notes();
std::vector<RoomNotes> series8Notes();
std::vector<RoomNotes> series9Notes();

}  // namespace standin
}  // namespace vaultlark
