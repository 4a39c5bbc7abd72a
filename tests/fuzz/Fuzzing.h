// What all fuzzers share. Each is a program that defines `fuzz`.
#pragma once

#include <string_view>

#include "stage/desktop/Headless.h"

namespace vaultlark {

// Tries one input, and leaves nothing behind that changes how the next one goes.
void fuzz(std::string_view input);

// Ends the program, as a finding, unless the rule holds.
void require(bool holds, std::string_view rule);

// For a stage that replays exactly, and finds its files in that folder.
ContextOptions optionsFor(const std::string& folder);
// Draws the whole stage into a few pixels.
void drawSmall();

}  // namespace vaultlark
