/*
 * Draws onto small bitmaps through BitmapCanvas and reads pixels back to check tints, clips,
 * slices, smoothing and lazy decoding. Drawing uses coordinates with y upwards while bitmap rows
 * run downwards, so kUpright is given to each canvas and pixel checks count from the top.
 */
#include <gtest/gtest.h>

#include "stage/render/BitmapCanvas.h"

namespace vaultlark {
namespace {

constexpr Color kRed{255, 0, 0, 255};
// Maps y to 100 - y, so it suits only bitmaps 100 high.
constexpr Affine kUpright{1, 0, 0, -1, 0, 100};

Picture plain(int side, Color color) {
    return wholePicture(new Texture(Bitmap(side, side, color)));
}

TEST(Canvas, TintsMultiplyAndClipsNarrowUntilTheyArePopped) {
    Bitmap bitmap(100, 100, kBlack);
    BitmapCanvas canvas(bitmap, kUpright);
    canvas.push({1, 0, 0, 1, 10, 10}, {255, 255, 0, 255});
    // Shifted by 10, this clip covers 10 to 50 on both axes. The one below covers 30 to 100,
    // leaving 30 to 50 for the picture.
    canvas.clip({{0, 0}, {40, 40}});
    canvas.push({}, {255, 0, 255, 128});
    canvas.clip({{20, 20}, {70, 70}});
    canvas.drawPicture(plain(4, kWhite), {{0, 0}, {100, 100}});
    canvas.pop();
    canvas.pop();
    canvas.fillRect({{90, 90}, {10, 10}}, kWhite);

    // Yellow times magenta leaves red, and an alpha of 128 over black gives 128. The two black
    // pixels each lie inside just one of the clips.
    EXPECT_EQ(bitmap.colorAt(40, 60), (Color{128, 0, 0, 255}));
    EXPECT_EQ(bitmap.colorAt(20, 80), kBlack);
    EXPECT_EQ(bitmap.colorAt(60, 40), kBlack);
    EXPECT_EQ(bitmap.colorAt(95, 5), kWhite);
}

TEST(Canvas, SlicesMeetWithoutSeamsAtAnyPlaceAndAngle) {
    for (const Affine& place :
         {Affine{0.77F, 0, 0, 0.77F, 50.3F, 50.6F}, Affine{0.8F, 0.6F, -0.6F, 0.8F, 50, 50}}) {
        Bitmap bitmap(100, 100, kBlack);
        BitmapCanvas canvas(bitmap, kUpright);
        canvas.push(place, kWhite);
        // The borders use up all 180 source pixels, so the middle 20 units are stretched from
        // nothing. Half-transparent red reveals both errors: a gap stays darker than 128, an
        // overlap gets brighter.
        canvas.drawSliced(plain(180, {255, 0, 0, 128}), {{-100, -100}, {200, 200}}, {90, 90, 90, 90});
        int flawed = 0;
        for (int i = 0; i < 100 * 100; ++i) flawed += bitmap.colorAt(i % 100, i / 100).r != 128 ? 1 : 0;
        EXPECT_EQ(flawed, 0);
    }
}

TEST(Canvas, SlicedBordersKeepTheirSizeAndSide) {
    Bitmap source(10, 10, kWhite);
    // Paints the top two rows red.
    std::fill_n(source.data(), 2 * 10, 0xffff0000);
    Bitmap bitmap(100, 100);
    BitmapCanvas(bitmap, kUpright)
        .drawSliced(wholePicture(new Texture(source)), {{}, {100, 100}}, {0, 3, 0, 1});
    EXPECT_EQ(bitmap.colorAt(50, 1), kRed);
    // With 3 rows kept at the top, row 2 is still white. Were the 3 and the 1 swapped, the second
    // red row would be stretched over it.
    EXPECT_EQ(bitmap.colorAt(50, 2), kWhite);
    EXPECT_EQ(bitmap.colorAt(50, 99), kWhite);
}

TEST(Canvas, SmoothingLeavesNoDarkFringe) {
    Bitmap bitmap(100, 100, kWhite);
    BitmapCanvas(bitmap, kUpright).drawPicture(discPicture(4, 1), {{5, 5}, {90, 90}});
    // Enlarging blends edge pixels with clear ones. If the colour of clear pixels counted, the
    // edge would darken.
    for (int x = 0; x < 100; ++x) EXPECT_GE(bitmap.colorAt(x, 30).g, 254) << x;
}

TEST(Canvas, WhatIsOutOfSightIsNeverDecoded) {
    int decoded = 0;
    // The size is known in advance, so the canvas can rule out a draw without calling the decoder.
    const Picture picture =
        wholePicture(new Texture({10, 10}, [&decoded] { return ++decoded, Bitmap(10, 10); }));
    Bitmap bitmap(100, 100);
    BitmapCanvas canvas(bitmap, kUpright);
    canvas.drawPicture(picture, {{200, 0}, {10, 10}});
    canvas.drawPicture(picture, {{0, 0}, {10, 10}}, kTransparent);
    EXPECT_EQ(decoded, 0);
    canvas.drawPicture(picture, {{0, 0}, {10, 10}});
    canvas.drawPicture(picture, {{0, 0}, {10, 10}});
    EXPECT_EQ(decoded, 1);
}

}  // namespace
}  // namespace vaultlark
