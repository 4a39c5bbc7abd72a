/*
 * Reads a hexadecimal colour into its four channels, or gives none for other text.
 */
#include "stage/render/ColorText.h"

#include <charconv>

namespace vaultlark {

std::optional<Color> parseColor(std::string_view text) {
    const bool hasAlpha = text.size() == std::string_view("#rrggbbaa").size();
    if (!text.starts_with('#') || (!hasAlpha && text.size() != std::string_view("#rrggbb").size())) return {};
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    // Stopping early means a character that is no hex digit.
    if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return {};
    // "#ff8000" becomes 0xff8000ff, an opaque colour.
    if (!hasAlpha) value = value << 8 | 0xff;
    const auto channel = [value](int shift) { return static_cast<std::uint8_t>(value >> shift); };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace vaultlark
