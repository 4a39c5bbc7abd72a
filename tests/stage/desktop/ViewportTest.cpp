/*
 * Checks how a design size is fitted into a window, by the colours at the edges of screenshots,
 * and which visible size is chosen for a window's shape.
 */
#include "stage/desktop/Viewport.h"

#include "../render/DrawingTest.h"

namespace vaultlark {
namespace {

using ViewportTest = DrawingTest;

TEST_F(ViewportTest, ShowAllLeavesBarsAndNoBorderCrops) {
    director().setDesignResolution({750, 750}, ResolutionPolicy::ShowAll);
    const Bitmap barred = Viewport({750, 1334}).screenshot();
    // At full width the scale is 1, which leaves bars of (1334 - 750) / 2 = 292 rows.
    EXPECT_EQ(barred.colorAt(0, 291), kBlack);
    EXPECT_EQ(barred.colorAt(0, 292), kBlue);

    director().setDesignResolution({750, 750}, ResolutionPolicy::NoBorder);
    EXPECT_EQ(Viewport({750, 1334}).screenshot().colorAt(0, 0), kBlue);
    // Filling the height makes the picture 1334 wide, so 292 are cut off on either side.
    EXPECT_NEAR(Viewport({750, 1334}).worldToPixels().apply({0, 0}).x, -292, 0.01);
}

TEST_F(ViewportTest, AResizedWindowLetterboxesWhateverThePolicy) {
    director().setDesignResolution({750, 1334}, ResolutionPolicy::NoBorder);
    const Bitmap wide = Viewport({1001, 667}).screenshot();
    // Half size makes the picture 375 wide, and (1001 - 375) / 2 = 313 columns are left on either
    // side.
    EXPECT_EQ(wide.colorAt(312, 300), kBlack);
    EXPECT_EQ(wide.colorAt(313, 0), kBlue);
    EXPECT_EQ(wide.colorAt(313, 666), kBlue);
}

TEST(VisibleSize, CoversTheComposedSizeInTheShapeOfAPhoneOrTablet) {
    // Small windows are scaled up until both sides cover 750x1334: here by 2 for the width, though
    // 1.64 would do for the height. Larger ones keep their size.
    EXPECT_EQ(visibleSizeFor({375, 812}), (Size{750, 1624}));
    EXPECT_EQ(visibleSizeFor({500, 667}), (Size{1000, 1334}));
    EXPECT_EQ(visibleSizeFor({1080, 1920}), (Size{1080, 1920}));
    EXPECT_EQ(visibleSizeFor({1080, 2400}), (Size{1080, 2400}));
    // Squarer than a tablet, or taller than a phone: shown between bars.
    EXPECT_EQ(visibleSizeFor({1000, 1000}), (Size{1001, 1334}));
    EXPECT_EQ(visibleSizeFor({1000, 1200}), (Size{1001, 1334}));
    // The limits are the shapes 3:4 and 9:20, with fractions rounded up: 750 * 20 / 9 gives 1667,
    // and 1334 * 3 / 4 gives 1001.
    EXPECT_EQ(visibleSizeFor({400, 1600}), (Size{750, 1667}));
}

}  // namespace
}  // namespace vaultlark
