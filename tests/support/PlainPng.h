// Pictures for tests: `folder.write("img/key.png", plainPng(40, 20))`.
#pragma once

#include <string>

#include "stage/scene/Geometry.h"

namespace vaultlark {

// The contents of a PNG file of one colour.
std::string plainPng(int width, int height, Color color = kWhite);

}  // namespace vaultlark
