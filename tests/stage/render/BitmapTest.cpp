/*
 * Decodes PNG and JPEG data into a Bitmap and compares single pixels, the size and the opacity
 * with what was encoded.
 */
#include "stage/render/Bitmap.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include "support/PlainPng.h"
#include "support/TempFolder.h"

namespace vaultlark {
namespace {

TEST(Bitmap, ComesBackFromItsPng) {
    for (const Color color : {Color{10, 200, 30, 255}, Color{255, 0, 255, 128}, kTransparent}) {
        const auto bitmap = Bitmap::decode(plainPng(3, 2, color), "plain.png");
        ASSERT_TRUE(bitmap);
        EXPECT_EQ(bitmap->width(), 3);
        EXPECT_EQ(bitmap->height(), 2);
        // The last pixel of the last row shows mistakes in width or row order.
        EXPECT_EQ(bitmap->colorAt(2, 1), color);
        EXPECT_EQ(bitmap->isOpaque(), color.a == 255);
    }
}

TEST(Bitmap, DecodesAJpeg) {
    const TempFolder folder;
    // JPEG works in blocks of 8 by 8, so column 8 checked below lies in a second, partly filled
    // block.
    SDL_Surface* orange = SDL_CreateRGBSurfaceWithFormat(0, 9, 5, 32, SDL_PIXELFORMAT_XRGB8888);
    SDL_FillRect(orange, nullptr, 0xf08010);
    IMG_SaveJPG(orange, folder.path("orange.jpg").c_str(), 95);
    SDL_FreeSurface(orange);

    const Color color = Bitmap::decode(folder.read("orange.jpg"), "orange.jpg").value().colorAt(8, 4);
    // JPEG is lossy, hence the tolerance. Red and blue are far apart, so swapped channels would
    // fail.
    EXPECT_NEAR(color.r, 0xf0, 3);
    EXPECT_NEAR(color.b, 0x10, 3);
    EXPECT_EQ(color.a, 255);
}

}  // namespace
}  // namespace vaultlark
