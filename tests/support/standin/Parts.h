// The plain, visible parts that stand-in scenes are made of. Positions are those of their middles.
#pragma once

#include "support/SceneBuilder.h"

namespace vaultlark {
class Player;
}

namespace vaultlark::standin {

inline constexpr Size kScreen{750, 1334};
inline constexpr Vec2 kMiddle = kScreen.center();
// A white picture that every stand-in has.
inline constexpr char kPlainPicture[] = "img/plain.png";

// A layout that covers the screen.
Sketch panel(std::string_view name, std::vector<Sketch> children = {});
// An image of one colour, such as "#ff8080".
Sketch block(std::string_view name, std::string_view color, Vec2 position, Size size);
// A button with a title.
Sketch key(std::string_view name, std::string_view title, Vec2 position, Size size = {140, 90});
Sketch label(std::string_view name, std::string_view text, Vec2 position);
// Says how to win, across the top of a mini-game.
Sketch instruction(std::string_view text);

// Covers whatever lies below, for touches too.
Sketch backdrop();

// For a painted frame: a card with that many black squares, in rows of three.
Paint dots(int count, Size size, Color color);

// Keys "take_ITEM" for the items that a mini-game asks for, and the items' pictures.
Sketch itemKeys(SceneBuilder& files, const std::vector<std::string>& items);
// Takes the item by its key, if that is still there, and selects it.
void holdItem(Player& player, const std::string& item);

// Silent ones.
void writeSounds(SceneBuilder& files, const std::vector<std::string>& names);
// The text of a particle file with these keys.
std::string particleFile(const std::map<std::string, double>& numbers,
                         std::string_view startColor = "#c0e0ff", std::string_view endColor = "#c0e0ff");
// "particle/fireup.plist", which emits without end, and "particle/fireworks.plist", which bursts.
void writeParticleFiles(SceneBuilder& files);
// A small emitter of the first of them.
Sketch sparks(std::string_view name);

}  // namespace vaultlark::standin
