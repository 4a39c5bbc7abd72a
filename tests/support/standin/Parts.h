// The plain, visible parts that stand-in scenes are made of. Positions are those of their middles.
#pragma once

#include "support/SceneBuilder.h"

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

// A picture of the coloured rectangles, given in pixels from the top left corner, and clear elsewhere.
std::string paintedPng(Size size, const std::vector<std::pair<Rect, Color>>& rectangles);

}  // namespace vaultlark::standin
