#include "support/standin/Parts.h"

#include <fmt/core.h>

#include <cmath>

#include "support/Player.h"

namespace vaultlark::standin {

Sketch panel(std::string_view name, std::vector<Sketch> children) {
    return sketch::layout(name, std::move(children)).at({0, 0}).size(kScreen);
}

Sketch block(std::string_view name, std::string_view color, Vec2 position, Size size) {
    return sketch::image(name).picture(kPlainPicture).withText("color", color).at(position).size(size);
}

Sketch key(std::string_view name, std::string_view title, Vec2 position, Size size) {
    Sketch button = sketch::button(name).picture(kPlainPicture).at(position).size(size);
    return button.withText("title", title).with("titleSize", "20").withText("titleColor", "#303040");
}

Sketch label(std::string_view name, std::string_view text, Vec2 position) {
    return sketch::text(name, text)
        .at(position)
        .with("area", "[540,0]")
        .withText("align", "center")
        .with("fontSize", "28");
}

Sketch instruction(std::string_view text) {
    return label("instruction", text, {kMiddle.x - 60, 1170});
}

Sketch backdrop() {
    return panel("backdrop").withText("background", "#44506a").with("stretch", "[1,1]").touchable();
}

// Draws a plate, then dots in rows of three on a grid of seven columns, as on a die. The grid's
// unit comes from the width alone, so three rows need a height of seven units as well.
Paint dots(int count, Size size, Color color) {
    // Rounded down to keep the dots on whole pixels: a width of 70 gives 10, a width of 75 too.
    const float side = std::floor(size.width / 7);
    Paint paint{{{{2, 2}, {size.width - 4, size.height - 4}}, color}};
    for (int dot = 0; dot < count; ++dot) {
        const int row = dot / 3;
        // Dots take the odd cells, leaving a gap of one cell between them. Dot 4 is in row 1 and
        // the middle column, so its cell is 3, 3 and with a side of 10 it starts at 30, 30.
        const Vec2 cell{static_cast<float>(dot % 3 * 2 + 1), static_cast<float>(row * 2 + 1)};
        paint.push_back({{cell * side, {side, side}}, kBlack});
    }
    return paint;
}

Sketch itemKeys(SceneBuilder& files, const std::vector<std::string>& items) {
    files.items(items);
    std::vector<Sketch> keys;
    for (const std::string& item : items) {
        // The number of keys made so far is the index of this one: places run 130, 375, 620, which
        // leaves 10 between keys 235 wide.
        const Vec2 place{130 + 245 * static_cast<float>(keys.size()), 320};
        // Doubled braces come out as single ones. The item's name goes into the JSON as it is, so
        // it must hold no quotes or backslashes.
        keys.push_back(key("take_" + item, item, place, {235, 80})
                           .custom(fmt::format(R"({{"dis":true,"item":["{}"]}})", item)));
    }
    return sketch::clickPanel(keys);
}

// Works whether or not the item has been taken: its key is tapped only while it shows. Taking it
// opens a preview, which is closed before the item is selected. The prefix must match the one in
// `itemKeys`.
void holdItem(Player& player, const std::string& item) {
    if (player.settle().sees("take_" + item)) player.tap("take_" + item).closePreview();
    player.selectItem(item);
}

void writeSounds(SceneBuilder& files, const std::vector<std::string>& names) {
    // A second of MP3 frames that hold nothing.
    constexpr int kFrames = 40;
    constexpr std::size_t kFrameBytes = 417;
    std::string frame = "\xFF\xFB\x90";
    // Fills the rest of the frame with zero bytes. Forty frames of 417 bytes make a file of 16680.
    frame.resize(kFrameBytes);
    std::string sound;
    for (int i = 0; i < kFrames; ++i) sound += frame;
    for (const std::string& name : names) files.file(name, sound);
}

// Writes the colours as strings and each number as a real, under its key. The map sorts its keys,
// so the same numbers give the same text in whatever order they were listed. Keys and colours
// aren't escaped and must hold no XML characters.
std::string particleFile(const std::map<std::string, double>& numbers, std::string_view startColor,
                         std::string_view endColor) {
    std::string entries =
        fmt::format("<key>startColor</key><string>{}</string><key>endColor</key><string>{}</string>",
                    startColor, endColor);
    for (const auto& [key, number] : numbers)
        entries += fmt::format("<key>{}</key><real>{}</real>", key, number);
    return fmt::format("<plist><dict>{}</dict></plist>", entries);
}

void writeParticleFiles(SceneBuilder& files) {
    // Both effects share these colours and differ only in their numbers. The lambda refers to
    // `files`, so it is of use only within this call.
    const auto write = [&files](std::string_view file, const std::map<std::string, double>& numbers) {
        files.file(file, particleFile(numbers, "#ffe060", "#ff604000"));
    };
    write("particle/fireup.plist", {{"count", 20},
                                    {"duration", -1},
                                    {"life", 0.5},
                                    {"speed", 300},
                                    {"angleSpread", 180},
                                    {"startSize", 160},
                                    {"endSize", 40}});
    write("particle/fireworks.plist", {{"count", 60},
                                       {"rate", 200},
                                       {"duration", 0.3},
                                       {"life", 1},
                                       {"speed", 160},
                                       {"angleSpread", 180},
                                       {"startSize", 24},
                                       {"endSize", 8}});
}

Sketch sparks(std::string_view name) {
    // The path must stay the same as the one in `writeParticleFiles`, which supplies the emitter's
    // file.
    return Sketch("particles", name)
        .withText("emitter", "particle/fireup.plist")
        .at({0, 0})
        .with("scale", "[0.1,0.1]");
}

}  // namespace vaultlark::standin
