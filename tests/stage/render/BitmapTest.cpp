#include "stage/render/Bitmap.h"

#include <gtest/gtest.h>

#include "support/PlainPng.h"

namespace vaultlark {
namespace {

TEST(Bitmap, ComesBackFromItsPng) {
    for (const Color color : {Color{10, 200, 30, 255}, Color{255, 0, 255, 128}, kTransparent}) {
        const auto bitmap = Bitmap::decode(plainPng(3, 2, color), "plain.png");
        ASSERT_TRUE(bitmap);
        EXPECT_EQ(bitmap->width(), 3);
        EXPECT_EQ(bitmap->height(), 2);
        EXPECT_EQ(bitmap->colorAt(2, 1), color);
        EXPECT_EQ(bitmap->isOpaque(), color.a == 255);
    }
}

}  // namespace
}  // namespace vaultlark
