/*
 * Fills a bitmap with one colour and encodes it in memory.
 */
#include "support/PlainPng.h"

#include "stage/render/Bitmap.h"

namespace vaultlark {

std::string plainPng(int width, int height, Color color) {
    return Bitmap(width, height, color).encodePng();
}

}  // namespace vaultlark
