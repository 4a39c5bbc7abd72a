// The size of every window that is compared: about what the game takes on a full-HD display.
#pragma once

namespace vaultlark {

inline constexpr int kWindowWidth = 540;
inline constexpr int kWindowHeight = 960;

}  // namespace vaultlark
