// The texts that rooms share.
#pragma once

#include <span>

#include "rooms/common/RoomSheet.h"

namespace vaultlark {

// The help panel's and the hint pop-up's: "help_1" to "help_3", "hint_text", "cancel" and "play".
std::span<const KeyedText> commonTexts();

// For a hint or an answer that has neither wording nor a picture.
const Words& neutralHint();

}  // namespace vaultlark
