// Writes a room's folder for a test: scene files, a sprite sheet and plain pictures.
//
//     SceneBuilder room;
//     room.items({"key_i.png"}).scene("s00", {sketch::clickPanel({sketch::spot("mat",
//     R"({"item":["key_i.png"]})")})});
#pragma once

#include <map>
#include <string>
#include <vector>

#include "stage/scene/Geometry.h"
#include "support/TempFolder.h"

namespace vaultlark {

// A node of a scene file. One with neither children nor a position is given a square of its own, clear of the
// room's interface and of the other such nodes of its file, so that it can be tapped.
class Sketch {
public:
    Sketch(std::string_view type, std::string_view name, std::vector<Sketch> children = {});

    Sketch& at(Vec2 position);
    Sketch& size(Size size);
    Sketch& custom(std::string_view text);
    Sketch& hidden() { return with("visible", "false"); }
    Sketch& touchable() { return with("touch", "true"); }
    Sketch& picture(std::string_view file);
    Sketch& frame(std::string_view name);
    // Any other key of the scene file format, with its value as JSON text.
    Sketch& with(std::string_view key, std::string_view json);
    // The same for a key whose value is a text.
    Sketch& withText(std::string_view key, std::string_view text);
    Sketch& add(Sketch child);

private:
    friend class SceneBuilder;

    std::string json(int& squaresTaken) const;

    std::map<std::string, std::string, std::less<>> members_;
    std::vector<Sketch> children_;
};

namespace sketch {

Sketch node(std::string_view name, std::vector<Sketch> children = {});
Sketch layout(std::string_view name, std::vector<Sketch> children = {});
Sketch image(std::string_view name, std::vector<Sketch> children = {});
Sketch button(std::string_view name);
Sketch sprite(std::string_view name);
Sketch text(std::string_view name, std::string_view text = "0");
// An image with a panel script, for a click panel.
Sketch spot(std::string_view name, std::string_view script);
Sketch clickPanel(std::vector<Sketch> spots);

// A timeline whose animations, given with their lengths in frames, follow one another and move nothing.
std::string animations(const std::map<std::string, int>& frameCounts);

}  // namespace sketch

// Coloured rectangles, in pixels from the top left corner of a picture that is clear elsewhere.
using Paint = std::vector<std::pair<Rect, Color>>;
std::string paintedPng(Size size, const Paint& rectangles);

class SceneBuilder {
public:
    // The folder starts with what every room has: a sheet with the bag's boxes.
    SceneBuilder();

    std::string path() const { return folder_.path(); }

    // `timeline` is JSON text.
    SceneBuilder& scene(std::string_view name, std::vector<Sketch> children, std::string_view timeline = {});
    // The same, between a "black_bg" and a "btn_close".
    SceneBuilder& popup(std::string_view name, std::vector<Sketch> children, std::string_view timeline = {});
    SceneBuilder& picture(std::string_view file, Size size = {64, 64}, Color color = kWhite);
    // Adds frames to "Pic01.plist", each with a region of its own.
    SceneBuilder& frames(const std::vector<std::string>& names);
    // Adds a frame to "Pic02.plist".
    SceneBuilder& paintedFrame(std::string_view name, Size size, const Paint& paint);
    // The bag picture and the large picture of each item.
    SceneBuilder& items(const std::vector<std::string>& names);
    SceneBuilder& file(std::string_view name, std::string_view contents);
    // Renames every node of that name in the scene's file, so that nothing finds it. Throws when there is
    // none.
    SceneBuilder& takeAway(std::string_view scene, std::string_view node);

private:
    TempFolder folder_;
    std::vector<std::string> frames_;
    // The painted frames lie side by side.
    Size paintedSize_;
    Paint paint_;
    std::string paintedRegions_;
};

}  // namespace vaultlark
