// The node types of scene files: each function takes the keys of one type and says how to make its node.
#include "stage/loading/JsonField.h"
#include "stage/loading/NodeRecipe.h"
#include "stage/loading/ParsedFiles.h"
#include "stage/render/Particles.h"
#include "stage/render/Sprite.h"
#include "stage/widgets/Button.h"
#include "stage/widgets/PageView.h"
#include "stage/widgets/Text.h"

namespace vaultlark {
namespace {

// The anchor of sprites and of widgets that aren't layouts; layouts pass a zero anchor.
constexpr Vec2 kCentered{0.5F, 0.5F};
constexpr float kDefaultFontSize = 32;
constexpr float kMaxFontSize = 1000;
// Counted in bytes of UTF-8, where a Chinese character usually takes three, so such texts reach
// the limit at about 3,300 characters.
constexpr std::size_t kMaxTextBytes = 10'000;

constexpr Choice<Align> kAligns[] = {
    {"left", Align::Start}, {"center", Align::Center}, {"right", Align::End}};
constexpr Choice<Align> kVerticalAligns[] = {
    {"top", Align::Start}, {"center", Align::Center}, {"bottom", Align::End}};
constexpr Choice<Direction> kDirections[] = {{"vertical", Direction::Vertical},
                                             {"horizontal", Direction::Horizontal}};

// Defaults for the "touch" and "clip" keys, which a file can override for any single node.
enum class Takes { NoTouches, Touches };
enum class Clips { No, Yes };

// Takes just the name. The picture is loaded when a node is made, so reading a scene doesn't load
// it.
PictureName takePicture(JsonObject& node, std::string_view key = "picture") {
    return node.take(key, PictureName::read, PictureName());
}

Slices takeSlices(JsonObject& node) {
    const auto field = node.take("slices");
    if (!field) return {};
    // All four borders or no key at all: a shorter or longer list is a fault, as is a negative
    // border.
    const auto borders = field->items(4, 4);
    return {borders[0].number(0), borders[1].number(0), borders[2].number(0), borders[3].number(0)};
}

std::string takeText(JsonObject& node, std::string_view key = "text") {
    const auto field = node.take(key);
    std::string text = field ? field->text() : std::string();
    // An absent field leaves the text empty, so a text that is too long implies that there is a
    // field to blame.
    if (text.size() > kMaxTextBytes) field->fail("the text is too long");
    return text;
}

float takeFontSize(JsonObject& node, std::string_view key) {
    const auto field = node.take(key);
    return field ? field->number(1, kMaxFontSize) : kDefaultFontSize;
}

// The first choice is the default.
template <class T, std::size_t N>
T takeChoice(JsonObject& node, std::string_view key, const Choice<T> (&choices)[N]) {
    const auto field = node.take(key);
    // The fallback depends on the order of the table, so moving another entry to the front changes
    // what files without the key mean.
    return field ? field->oneOf(choices) : choices[0].second;
}

// Adds the keys that every widget has.
NodeKind widgetKind(JsonObject& node, Takes takes, Vec2 anchor, std::function<Widget*()> make) {
    // The keys are read now, while the document exists, and the returned function captures plain
    // values. It can therefore run after the document is gone, and more than once.
    const bool touch = node.take("touch", &JsonField::flag, takes == Takes::Touches);
    const bool enabled = node.take("enabled", &JsonField::flag, true);
    return {[touch, enabled, make = std::move(make)] {
                Widget* widget = make();
                widget->setTouchEnabled(touch);
                widget->setEnabled(enabled);
                return widget;
            },
            anchor};
}

// Adds the keys that every layout has.
NodeKind layoutKind(JsonObject& node, Takes takes, Clips clips, std::function<Layout*()> make) {
    const Color background = node.take("background", &JsonField::color, kTransparent);
    const PictureName picture = takePicture(node);
    const Slices slices = takeSlices(node);
    const bool clip = node.take("clip", &JsonField::flag, clips == Clips::Yes);
    // Wraps `make` once here and again in `widgetKind`. When a node is made, the innermost
    // function creates it, then the layout's settings are applied, and touch and enabled come
    // last.
    return widgetKind(node, takes, {}, [=, make = std::move(make)] {
        Layout* layout = make();
        layout->setBackgroundColor(background);
        layout->setBackgroundPicture(picture.load());
        layout->setSlices(slices);
        layout->setClipping(clip);
        // A layout with a background takes the picture's size. Without one, its size is left as
        // `make` set it.
        if (const Picture& shown = layout->backgroundPicture()) layout->setContentSize(shown.size());
        return layout;
    });
}

NodeKind takePlainNode(JsonObject& /*node*/) {
    return {[] { return create<Node>(); }};
}

NodeKind takeSprite(JsonObject& node) {
    // The capture is evaluated while the file is read, so the key is taken at once; only the
    // loading waits for the node to be made.
    return {[picture = takePicture(node)] { return create<Sprite>(picture.load()); }, kCentered};
}

NodeKind takeParticles(JsonObject& node) {
    // A missing "emitter" key fails while the file is read. An emitter that can't be loaded shows
    // up later, when the node is made, and a plain node then takes its place, so the caller still
    // gets one.
    return {[emitter = node.require("emitter").fileName()] {
        Node* particles = Particles::load(emitter);
        return particles ? particles : create<Node>();
    }};
}

NodeKind takeImage(JsonObject& node) {
    const PictureName picture = takePicture(node);
    const Slices slices = takeSlices(node);
    return widgetKind(node, Takes::NoTouches, kCentered, [=] {
        auto* image = create<ImageView>(picture.load());
        image->setSlices(slices);
        return image;
    });
}

NodeKind takeButton(JsonObject& node) {
    const PictureName picture = takePicture(node);
    // This picture and the disabled one are optional, with an empty name as the default, but their
    // setters are called either way.
    const PictureName pressed = takePicture(node, "pressed");
    const PictureName disabled = takePicture(node, "disabled");
    const Slices slices = takeSlices(node);
    const std::string title = takeText(node, "title");
    const float titleSize = takeFontSize(node, "titleSize");
    const Color titleColor = node.take("titleColor", &JsonField::color, kWhite);
    return widgetKind(node, Takes::Touches, kCentered, [=] {
        auto* button = create<Button>(picture.load());
        button->setPressedPicture(pressed.load());
        button->setDisabledPicture(disabled.load());
        button->setSlices(slices);
        button->setTitleSize(titleSize);
        button->setTitleColor(titleColor);
        button->setTitle(title);
        return button;
    });
}

NodeKind takeLayout(JsonObject& node) {
    return layoutKind(node, Takes::NoTouches, Clips::No, [] { return create<Layout>(); });
}

NodeKind takeScrollView(JsonObject& node) {
    const Direction direction = takeChoice(node, "direction", kDirections);
    NodeKind kind =
        layoutKind(node, Takes::Touches, Clips::Yes, [=] { return create<ScrollView>(direction); });
    // Kept in the kind and not applied by its function. Without the key, the value that the kind
    // already has stays.
    kind.innerSize = node.take("innerSize", &JsonField::size, kind.innerSize);
    return kind;
}

NodeKind takePageView(JsonObject& node) {
    // Touches and clipping are on by default, as for a scroll view, but there is no "direction" or
    // "innerSize" key, so either one is left over as unknown.
    return layoutKind(node, Takes::Touches, Clips::Yes, [] { return create<PageView>(); });
}

NodeKind takeTextWidget(JsonObject& node) {
    const std::string text = takeText(node);
    const float fontSize = takeFontSize(node, "fontSize");
    const Color color = node.take("textColor", &JsonField::color, kWhite);
    const bool bold = node.take("bold", &JsonField::flag, false);
    const Size area = node.take("area", &JsonField::size, Size());
    const Align align = takeChoice(node, "align", kAligns);
    const Align verticalAlign = takeChoice(node, "verticalAlign", kVerticalAligns);
    return widgetKind(node, Takes::NoTouches, kCentered, [=] {
        auto* widget = create<Text>(std::string(), fontSize);
        widget->setTextColor(color);
        widget->setBold(bold);
        widget->setTextArea(area);
        widget->setAlignment(align, verticalAlign);
        // Last, so that it is shaped only once.
        widget->setText(text);
        return widget;
    });
}

// Shared by both glyph texts, which differ in where the font comes from. `loadFont` runs for each
// node that is made, while "text" is taken right away.
NodeKind glyphTextKind(JsonObject& node, std::function<GlyphFont()> loadFont) {
    return widgetKind(node, Takes::NoTouches, kCentered,
                      [text = takeText(node), loadFont = std::move(loadFont)] {
                          auto* widget = create<GlyphText>(loadFont());
                          widget->setText(text);
                          return widget;
                      });
}

NodeKind takeBitmapText(JsonObject& node) {
    return glyphTextKind(node, [file = node.require("font").fileName()] {
        // Looked up by name when the node is made, so no pointer to a parsed font is held in
        // between. Without a font the widget is still made, with an empty one.
        const FontFile* font = parsedFiles().font(file);
        return font ? font->load() : GlyphFont();
    });
}

NodeKind takeAtlasText(JsonObject& node) {
    const PictureName strip = PictureName::read(node.require("picture"));
    const auto sides = node.require("cell").items(2, 2);
    // Sides of at least 1 keep empty cells away from `fromStrip`; a 0 in the file is a fault.
    const Size cell{sides[0].number(1), sides[1].number(1)};
    const auto firstField = node.take("first");
    const std::string first = firstField ? firstField->text() : "0";
    // The default "0" has length 1, so this can fail only if the field exists. The length is in
    // bytes, so a letter such as é, two bytes in UTF-8, is refused.
    if (first.size() != 1) firstField->fail("expected one ASCII character");
    return glyphTextKind(node, [=] { return GlyphFont::fromStrip(strip.load(), cell, first[0]); });
}

// The plain node must stay first, because a node without a "type" key gets the first entry. A new
// type needs a function that takes its keys and a line here.
constexpr Choice<NodeKind (*)(JsonObject&)> kTypes[] = {
    {"node", takePlainNode},        {"sprite", takeSprite},       {"particles", takeParticles},
    {"image", takeImage},           {"button", takeButton},       {"layout", takeLayout},
    {"scrollView", takeScrollView}, {"pageView", takePageView},   {"text", takeTextWidget},
    {"bitmapText", takeBitmapText}, {"atlasText", takeAtlasText},
};

}  // namespace

NodeKind NodeKind::take(JsonObject& node) {
    // The "type" key is used up first, then the chosen function takes its own keys. Others stay in
    // `node` for the caller, so this doesn't reject leftovers itself. An unlisted type is a fault.
    return takeChoice(node, "type", kTypes)(node);
}

}  // namespace vaultlark
