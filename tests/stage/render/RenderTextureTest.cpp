/*
 * Paints nodes into an off-screen texture, then compares what the stage shows, what the saved PNG
 * holds and what a second texture makes of that PNG.
 */
#include "stage/render/RenderTexture.h"

#include "DrawingTest.h"
#include "stage/render/DrawNode.h"

namespace vaultlark {
namespace {

using RenderTextureTest = DrawingTest;

TEST_F(RenderTextureTest, ADrawingIsErasedSavedAndRestored) {
    const RefPtr<RenderTexture> pad = add(create<RenderTexture>(Size{200, 300}), {100, 150});
    auto* pen = create<DrawNode>();
    pen->drawLine({10, 250}, {190, 250}, kBlack);
    pad->paint(*pen);
    pen->clear();
    // With Replace the transparent dots overwrite the line; blended over it in the usual way they
    // would leave it black.
    pen->setBlend(Blend::Replace);
    pen->drawDot({100, 250}, 30, kTransparent);
    pen->drawDot({110, 250}, 30, kTransparent);
    pad->paint(*pen);
    EXPECT_EQ(stage_.pixelAt({30, 250}), kBlack);
    EXPECT_EQ(stage_.pixelAt({105, 250}), kBlue);
    ASSERT_TRUE(pad->savePng(folder_.path("pad.png")));

    const Bitmap saved = Bitmap::decode(folder_.read("pad.png"), "pad.png").value();
    // Bitmap rows count from the top, so height 250 in the 300-high pad is row 300 - 250 = 50.
    EXPECT_EQ(saved.colorAt(30, 50), kBlack);
    EXPECT_EQ(saved.colorAt(105, 50), kTransparent);

    auto* restored = create<Sprite>(pictures().uncachedFile(folder_.path("pad.png")));
    restored->setPosition({100, 150});
    auto* again = create<RenderTexture>(Size{200, 300});
    again->paint(*restored);
    ASSERT_TRUE(again->savePng(folder_.path("again.png")));
    EXPECT_EQ(folder_.read("again.png"), folder_.read("pad.png"));
}

TEST_F(RenderTextureTest, AFailedSaveIsReported) {
    // A plain file stands where the path needs a folder, so the PNG can't be created.
    folder_.write("file", "");
    EXPECT_FALSE(create<RenderTexture>(Size{20, 20})->savePng(folder_.path("file/pad.png")));
    expectOneFaultAbout("pad.png");
}

}  // namespace
}  // namespace vaultlark
