// Colours as files write them.
#pragma once

#include <optional>
#include <string_view>

#include "stage/scene/Geometry.h"

namespace vaultlark {

// From "#rrggbb" or "#rrggbbaa".
std::optional<Color> parseColor(std::string_view text);

}  // namespace vaultlark
