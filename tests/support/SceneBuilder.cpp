/*
 * Turns sketches of nodes into JSON scene files and writes them, with sprite sheets and pictures,
 * into a temporary folder. A Sketch collects its members as ready JSON text and is put together
 * only when scene asks for it, which is also when nodes without a place get their squares. The two
 * sheets grow by being written anew in full at each addition, from the lists that the builder
 * keeps.
 */
#include "support/SceneBuilder.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "stage/render/Bitmap.h"
#include "support/PlainPng.h"

namespace vaultlark {
namespace {

constexpr Size kComposedSize{750, 1334};
constexpr Size kSquare{64, 64};
constexpr Vec2 kFirstSquare{130, 940};
constexpr float kSquarePitch = 70;
constexpr int kSquaresInRow = 8;
constexpr int kFrameSide = 32;
constexpr int kFramesInRow = 32;
constexpr Color kFrameColor{240, 170, 90};

std::string inQuotes(std::string_view text) {
    return nlohmann::json(text).dump();
}

// Counts along rows of eight, each row 70 lower than the one before. Square 0 is at 130, 940, and
// square 9, the second of the second row, at 200, 870.
Vec2 squareNumber(int number) {
    const int row = number / kSquaresInRow;
    return kFirstSquare +
           Vec2{static_cast<float>(number % kSquaresInRow), static_cast<float>(-row)} * kSquarePitch;
}

std::string sheetOf(std::string_view picture, std::string_view regions) {
    return fmt::format(
        "<plist><dict><key>picture</key><string>{}</string><key>regions</key><dict>{}</dict></dict></plist>",
        picture, regions);
}

}  // namespace

// Values are kept as JSON text, so type and name are quoted here, while what comes in through with
// is written out as it is.
Sketch::Sketch(std::string_view type, std::string_view name, std::vector<Sketch> children)
    : members_{{"type", inQuotes(type)}, {"name", inQuotes(name)}}, children_(std::move(children)) {}

Sketch& Sketch::at(Vec2 position) {
    return with("position", fmt::format("[{},{}]", position.x, position.y));
}

Sketch& Sketch::size(Size size) {
    return with("size", fmt::format("[{},{}]", size.width, size.height));
}

Sketch& Sketch::custom(std::string_view text) {
    return withText("custom", text);
}

Sketch& Sketch::picture(std::string_view file) {
    return withText("picture", file);
}

Sketch& Sketch::frame(std::string_view name) {
    return with("picture", fmt::format(R"({{"frame":{}}})", inQuotes(name)));
}

Sketch& Sketch::with(std::string_view key, std::string_view json) {
    members_[std::string(key)] = json;
    return *this;
}

Sketch& Sketch::withText(std::string_view key, std::string_view text) {
    return with(key, inQuotes(text));
}

Sketch& Sketch::add(Sketch child) {
    children_.push_back(std::move(child));
    return *this;
}

std::string Sketch::json(int& squaresTaken) const {
    // Works on a copy, so that the defaults don't stay in the sketch. The same sketch can be
    // written into another scene, where it may get another square.
    Sketch placed = *this;
    // The counter goes by reference through the whole tree, so no two nodes of a file get the same
    // square. A leaf with a position of its own gets neither anchor nor size here, and a text
    // without a position gets no size.
    if (children_.empty() && !members_.contains("position")) {
        placed.at(squareNumber(squaresTaken++));
        if (!members_.contains("anchor")) placed.with("anchor", "[0.5,0.5]");
        if (!members_.contains("size") && !members_.contains("text")) placed.size(kSquare);
    }
    std::vector<std::string> parts;
    for (const Sketch& child : children_) parts.push_back(child.json(squaresTaken));
    if (!parts.empty()) placed.with("children", fmt::format("[{}]", fmt::join(parts, ",")));
    parts.clear();
    for (const auto& [key, value] : placed.members_)
        parts.push_back(fmt::format("{}:{}", inQuotes(key), value));
    return fmt::format("{{{}}}", fmt::join(parts, ","));
}

namespace sketch {

Sketch node(std::string_view name, std::vector<Sketch> children) {
    return {"node", name, std::move(children)};
}

Sketch layout(std::string_view name, std::vector<Sketch> children) {
    return {"layout", name, std::move(children)};
}

Sketch image(std::string_view name, std::vector<Sketch> children) {
    return {"image", name, std::move(children)};
}

Sketch button(std::string_view name) {
    return {"button", name};
}

Sketch sprite(std::string_view name) {
    return {"sprite", name};
}

Sketch text(std::string_view name, std::string_view text) {
    return Sketch("text", name).withText("text", text);
}

Sketch spot(std::string_view name, std::string_view script) {
    return image(name).custom(script);
}

Sketch clickPanel(std::vector<Sketch> spots) {
    return layout("click_panel", std::move(spots)).at({0, 0});
}

std::string animations(const std::map<std::string, int>& frameCounts) {
    nlohmann::json ranges = nlohmann::json::object();
    // The names come in the map's alphabetical order. With idle at 10 and open at 5, the ranges
    // are 0 to 10 and 11 to 16; the extra frame keeps neighbours from sharing one.
    int first = 0;
    for (const auto& [name, frames] : frameCounts) {
        ranges[name] = {first, first + frames};
        first += frames + 1;
    }
    return nlohmann::json{{"animations", ranges}}.dump();
}

}  // namespace sketch

std::string paintedPng(Size size, const Paint& rectangles) {
    Bitmap bitmap(static_cast<int>(size.width), static_cast<int>(size.height));
    for (const auto& [area, color] : rectangles) {
        // One ready row of the colour is copied to each line of the area without clipping, so a
        // rectangle must lie within the picture. Later rectangles cover earlier ones.
        const Bitmap row(static_cast<int>(area.size.width), 1, color);
        for (int y = 0; y < static_cast<int>(area.size.height); ++y) {
            const int start =
                (static_cast<int>(area.origin.y) + y) * bitmap.width() + static_cast<int>(area.origin.x);
            std::copy_n(row.data(), row.width(), bitmap.data() + start);
        }
    }
    return bitmap.encodePng();
}

SceneBuilder::SceneBuilder() {
    frames({"img/ui/itembox_bg1@2x.png", "img/ui/itembox_bg2@2x.png"});
}

SceneBuilder& SceneBuilder::scene(std::string_view name, std::vector<Sketch> children,
                                  std::string_view timeline) {
    // Starts at zero for each file, as squares need to be distinct only within one scene.
    int squaresTaken = 0;
    const std::string root =
        sketch::node(name, std::move(children)).at({0, 0}).size(kComposedSize).json(squaresTaken);
    return file(
        fmt::format("{}.csb", name),
        fmt::format(R"({{"root":{}{}{}}})", root, timeline.empty() ? "" : R"(,"timeline":)", timeline));
}

SceneBuilder& SceneBuilder::popup(std::string_view name, std::vector<Sketch> children,
                                  std::string_view timeline) {
    // This and the button below have fixed positions and take no squares. Even if centred on its
    // point, the button starts at 988, clear of the first row's top edge at 972.
    children.insert(children.begin(),
                    sketch::layout("black_bg").at({0, 0}).size(kComposedSize).with("stretch", "[1,1]"));
    children.push_back(sketch::button("btn_close").at({620, 1020}).size(kSquare));
    return scene(name, std::move(children), timeline);
}

SceneBuilder& SceneBuilder::picture(std::string_view file, Size size, Color color) {
    return this->file(file, plainPng(static_cast<int>(size.width), static_cast<int>(size.height), color));
}

SceneBuilder& SceneBuilder::frames(const std::vector<std::string>& names) {
    // The whole sheet is laid out again, but new names go to the end, so the earlier frames keep
    // their places. The frame with index 33 gets the region 32 32 32 32.
    frames_.insert(frames_.end(), names.begin(), names.end());
    std::string regions;
    int count = 0;
    for (const std::string& name : frames_) {
        regions +=
            fmt::format("<key>{0}</key><string>{1} {2} {3} {3}</string>", name,
                        count % kFramesInRow * kFrameSide, count / kFramesInRow * kFrameSide, kFrameSide);
        ++count;
    }
    // The height counts one row more than the full ones, so there is room for a row that is partly
    // filled; 32 frames give a height of 64.
    file("Pic01.png",
         plainPng(kFramesInRow * kFrameSide, (count / kFramesInRow + 1) * kFrameSide, kFrameColor));
    return file("Pic01.plist", sheetOf("Pic01.png", regions));
}

SceneBuilder& SceneBuilder::paintedFrame(std::string_view name, Size size, const Paint& paint) {
    // Each painted frame starts at the right edge of the sheet so far. After one of 40 by 60, one
    // of 20 by 80 starts at x 40, and the sheet becomes 60 by 80.
    const Vec2 corner{paintedSize_.width, 0};
    for (const auto& [area, color] : paint) paint_.push_back({{corner + area.origin, area.size}, color});
    paintedSize_ = {corner.x + size.width, std::max(paintedSize_.height, size.height)};
    paintedRegions_ +=
        fmt::format("<key>{}</key><string>{} 0 {} {}</string>", name, corner.x, size.width, size.height);
    file("Pic02.png", paintedPng(paintedSize_, paint_));
    return file("Pic02.plist", sheetOf("Pic02.png", paintedRegions_));
}

// An icon that is to be painted needs its paintedFrame call before this one, as only the frames
// painted so far are looked up. The name key_i.png stands for key_i.png and key_p.png in
// img/items.
SceneBuilder& SceneBuilder::items(const std::vector<std::string>& names) {
    std::vector<std::string> pictures;
    for (const std::string& name : names) {
        const std::string icon = "img/items/" + name;
        // A plain frame would hide one that has been painted.
        if (paintedRegions_.find("<key>" + icon + "</key>") == std::string::npos) pictures.push_back(icon);
        pictures.push_back("img/items/" + name.substr(0, name.rfind("_i.png")) + "_p.png");
    }
    return frames(pictures);
}

SceneBuilder& SceneBuilder::file(std::string_view name, std::string_view contents) {
    folder_.write(name, contents);
    return *this;
}

SceneBuilder& SceneBuilder::takeAway(std::string_view scene, std::string_view node) {
    const std::string file = fmt::format("{}.csb", scene);
    std::string contents = folder_.read(file);
    // Matches the text just as Sketch::json writes it, with no space after the colon. The closing
    // quote keeps mat from matching mat2, and quotes within a custom script are escaped, so names
    // there stay untouched.
    const std::string named = fmt::format(R"("name":{})", inQuotes(node));
    const std::string renamed = fmt::format(R"("name":{})", inQuotes(fmt::format("{}_taken_away", node)));
    std::size_t at = contents.find(named);
    // A scene file that doesn't exist reads as empty and ends up here too.
    if (at == std::string::npos) throw std::runtime_error(fmt::format("{} has no node {}", file, node));
    for (; at != std::string::npos; at = contents.find(named, at + renamed.size())) {
        contents.replace(at, named.size(), renamed);
    }
    return this->file(file, contents);
}

}  // namespace vaultlark
