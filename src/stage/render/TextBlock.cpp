#include "stage/render/TextBlock.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "stage/render/Cairo.h"
#include "stage/services/Device.h"

namespace vaultlark {
namespace {

template <class T>
using GlibPtr = std::unique_ptr<T, decltype(&g_object_unref)>;

constexpr float kLargestFontSize = 1000;
constexpr float kWidestWrap = 100000;
constexpr float kLongestRasterPixels = 4096;
// Room around the text's box for accents and overhangs, as a share of the font size.
constexpr float kMarginShare = 0.25F;
// Invisible, and allows no line break on either side.
constexpr std::string_view kWordJoiner = "\u2060";

struct Script {
    const char* language;
    const char* fallbackFamily;
};

// The same character has other shapes in Chinese, Japanese and Korean.
Script scriptOf(Language language) {
    switch (language) {
        case Language::Chinese: return {"zh-cn", "Noto Sans CJK SC"};
        case Language::Japanese: return {"ja", "Noto Sans CJK JP"};
        case Language::Korean: return {"ko", "Noto Sans CJK KR"};
        default: return {"en", "Noto Sans CJK SC"};
    }
}

bool isHangul(gunichar c) {
    return g_unichar_get_script(c) == G_UNICODE_SCRIPT_HANGUL;
}

// In the whole text, or only in its first word.
bool hasHangul(std::string_view text, bool firstWordOnly = false) {
    for (const char* at = text.data(); at < text.data() + text.size(); at = g_utf8_next_char(at)) {
        const gunichar c = g_utf8_get_char(at);
        if (firstWordOnly && g_unichar_isspace(c)) return false;
        if (isHangul(c)) return true;
    }
    return false;
}

// Korean is read with breaks at spaces, but the line breaking rules let a line end after any Hangul
// syllable. So a word with Hangul in it is joined wherever it could otherwise break; a word that is wider
// than the line still breaks between its characters, as any word does when wrapping falls back on them.
std::string withKoreanWordsWhole(const std::string& text, PangoLanguage* language) {
    if (!hasHangul(text)) return text;
    const auto length = static_cast<std::size_t>(g_utf8_strlen(text.data(), std::ssize(text)));
    std::vector<PangoLogAttr> breaks(length + 1);
    pango_get_log_attrs(text.data(), static_cast<int>(text.size()), -1, language, breaks.data(),
                        static_cast<int>(breaks.size()));
    const char* const end = text.data() + text.size();
    std::string joined;
    joined.reserve(text.size() * 2);
    bool inKoreanWord = false;
    std::size_t index = 0;
    for (const char* at = text.data(); at < end; at = g_utf8_next_char(at), ++index) {
        const bool startsWord = !breaks[index].is_white && (index == 0 || breaks[index - 1].is_white);
        if (startsWord) inKoreanWord = hasHangul({at, static_cast<std::size_t>(end - at)}, true);
        if (inKoreanWord && !startsWord && breaks[index].is_line_break) joined += kWordJoiner;
        joined.append(at, g_utf8_next_char(at) - at);
    }
    return joined;
}

std::string withoutWordJoiners(std::string_view text) {
    std::string plain;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t joiner = text.find(kWordJoiner, at);
        plain.append(text.substr(at, joiner - at));
        at = joiner == std::string_view::npos ? text.size() : joiner + kWordJoiner.size();
    }
    return plain;
}

// Unhinted, so that a text has the same lines and proportions at every sharpness.
GlibPtr<PangoContext> newContext(PangoFontMap* fonts, const Script& script) {
    GlibPtr<PangoContext> context(pango_font_map_create_context(fonts), g_object_unref);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context.get(), options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(context.get(), FALSE);
    pango_context_set_language(context.get(), pango_language_from_string(script.language));
    return context;
}

void setFont(PangoLayout* layout, const Script& script, const TextStyle& style) {
    PangoFontDescription* font = pango_font_description_new();
    // The medium weight is installed as a family of its own.
    const std::string families = style.bold ? "Quicksand," : "Quicksand Medium,Quicksand,";
    pango_font_description_set_family(font, (families + script.fallbackFamily).c_str());
    pango_font_description_set_weight(font, style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_MEDIUM);
    pango_font_description_set_absolute_size(font, style.fontSize * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
}

GlibPtr<PangoLayout> layOut(PangoFontMap* fonts, std::string_view text, const TextStyle& style,
                            Language language) {
    const Script script = scriptOf(language);
    GlibPtr<PangoLayout> owner(pango_layout_new(newContext(fonts, script).get()), g_object_unref);
    PangoLayout* layout = owner.get();
    setFont(layout, script, style);
    if (style.wrapWidth > 0) pango_layout_set_width(layout, pango_units_from_double(style.wrapWidth));
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    if (style.align != Align::Start) {
        pango_layout_set_alignment(layout,
                                   style.align == Align::End ? PANGO_ALIGN_RIGHT : PANGO_ALIGN_CENTER);
    }
    char* valid = g_utf8_make_valid(text.data(), std::ssize(text));
    const std::string shown = withKoreanWordsWhole(valid, pango_language_from_string(script.language));
    g_free(valid);
    pango_layout_set_text(layout, shown.data(), static_cast<int>(shown.size()));
    return owner;
}

Size sizeOf(PangoLayout* layout) {
    int width = 0;
    int height = 0;
    pango_layout_get_size(layout, &width, &height);
    return {static_cast<float>(PANGO_PIXELS_CEIL(width)), static_cast<float>(PANGO_PIXELS_CEIL(height))};
}

// One for the whole process, and only handed out once the thread that made it has done with it.
PangoFontMap* fontMap() {
    static PangoFontMap* const fonts = [] {
        PangoFontMap* fresh = pango_cairo_font_map_new();
        sizeOf(layOut(fresh, "A", {}, Language::English).get());
        return fresh;
    }();
    return fonts;
}

// What Pango can work with, whatever a file asked for.
TextStyle withinLimits(TextStyle style) {
    style.fontSize = std::fmin(std::fmax(style.fontSize, 1.F), kLargestFontSize);
    style.wrapWidth = std::fmin(std::fmax(style.wrapWidth, 0.F), kWidestWrap);
    return style;
}

// A scaled node gets the next half octave up, so that a growing text isn't rasterised anew for every frame.
float sharpnessOn(const Canvas& canvas) {
    const Affine& at = canvas.toPixels();
    const float zoom =
        std::max(Vec2{at.a, at.b}.length(), Vec2{at.c, at.d}.length()) / canvas.pixelsPerUnit();
    const float halfOctaves = std::ceil(2 * std::log2(zoom) - 0.01F);
    return canvas.pixelsPerUnit() * std::exp2(std::fmin(std::fmax(halfOctaves, -2.F), 4.F) / 2);
}

// The nearest point that lies on the corner of a pixel, unless the canvas is turned.
Vec2 snapped(const Canvas& canvas, Vec2 point) {
    const Affine& at = canvas.toPixels();
    if (at.b != 0 || at.c != 0) return point;
    const Vec2 pixel = at.apply(point);
    return point + Vec2{(std::round(pixel.x) - pixel.x) / at.a, (std::round(pixel.y) - pixel.y) / at.d};
}

Picture rasterPicture(const std::string& text, const TextStyle& style, Size box, float margin,
                      float sharpness) {
    const Size pixels{std::ceil((box.width + 2 * margin) * sharpness),
                      std::ceil((box.height + 2 * margin) * sharpness)};
    return wholePicture(new Texture(pixels, [=] {
        Bitmap bitmap(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
        const CairoContext context = contextOn(bitmap);
        cairo_scale(context.get(), sharpness, sharpness);
        cairo_move_to(context.get(), margin, margin);
        cairo_set_source_rgb(context.get(), 1, 1, 1);
        pango_cairo_show_layout(context.get(), layOut(fontMap(), text, style, currentLanguage()).get());
        return bitmap;
    }));
}

}  // namespace

void prepareFonts() {
    fontMap();
}

const std::string& TextBlock::text() const {
    return text_;
}

const TextStyle& TextBlock::style() const {
    return style_;
}

void TextBlock::set(std::string text, const TextStyle& style) {
    if (text == text_ && withinLimits(style) == style_) return;
    text_ = std::move(text);
    style_ = withinLimits(style);
    size_.reset();
    raster_ = {};
}

Size TextBlock::size() const {
    if (size_) return *size_;
    size_ = text_.empty() ? Size{} : sizeOf(layOut(fontMap(), text_, style_, currentLanguage()).get());
    if (style_.wrapWidth > 0) size_->width = style_.wrapWidth;
    return *size_;
}

std::vector<std::string> TextBlock::lines() const {
    if (text_.empty()) return {};
    const GlibPtr<PangoLayout> layout = layOut(fontMap(), text_, style_, currentLanguage());
    const std::string_view laidOut = pango_layout_get_text(layout.get());
    std::vector<std::string> lines;
    for (GSList* line = pango_layout_get_lines_readonly(layout.get()); line; line = line->next) {
        const auto start = static_cast<std::size_t>(static_cast<PangoLayoutLine*>(line->data)->start_index);
        const std::size_t end =
            line->next ? static_cast<PangoLayoutLine*>(line->next->data)->start_index : laidOut.size();
        lines.push_back(withoutWordJoiners(laidOut.substr(start, end - start)));
    }
    return lines;
}

void TextBlock::draw(Canvas& canvas, Vec2 lowerLeft, Color color) {
    if (text_.empty()) return;
    const Size box = size();
    const float margin = std::ceil(style_.fontSize * kMarginShare);
    const float longestSide = std::max(box.width, box.height) + 2 * margin;
    const float sharpness = std::min(sharpnessOn(canvas), kLongestRasterPixels / longestSide);
    if (raster_.pixelsPerUnit != sharpness) {
        raster_ = {rasterPicture(text_, style_, box, margin, sharpness), sharpness};
    }
    const Size shown{raster_.picture.size().width / sharpness, raster_.picture.size().height / sharpness};
    const Vec2 upperLeft = snapped(canvas, lowerLeft + Vec2{-margin, box.height + margin});
    canvas.drawPicture(raster_.picture, {upperLeft - Vec2{0, shown.height}, shown}, color);
}

}  // namespace vaultlark

// Fontconfig links its patterns by offsets instead of pointers, so the leak checker takes them for lost.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n";
}
