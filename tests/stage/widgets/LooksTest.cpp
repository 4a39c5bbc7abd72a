/*
 * Puts widgets on a test stage and checks them by their size and by the colour of single pixels.
 * Plain colours let one pixel tell which picture, clip or alignment is in force. Where a redraw is
 * checked, earlier requests are taken first, so that the answer belongs to the change under test.
 */
#include "../scene/OnStage.h"
#include "stage/widgets/Button.h"
#include "stage/widgets/GlyphText.h"
#include "stage/widgets/Layout.h"
#include "stage/widgets/Text.h"
#include "support/PlainPng.h"

namespace vaultlark {
namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};
constexpr Rect kBox{{0, 0}, {100, 100}};
constexpr Vec2 kInside{50, 50};

class Looks : public OnStage {
protected:
    Picture plain(const std::string& name, Color color) {
        return pictures().file(folder.write(name + ".png", plainPng(40, 20, color)));
    }
};

TEST_F(Looks, AnImageTakesItsFirstPicturesSizeAndStretchesLaterOnes) {
    auto* image = put<ImageView>(scene());
    image->setPicture(plain("red", kRed));
    EXPECT_EQ(image->contentSize(), (Size{40, 20}));

    image->setContentSize(kBox.size);
    director().takeRedrawRequest();
    image->setPicture(plain("green", kGreen));
    EXPECT_TRUE(director().takeRedrawRequest());
    // The picture is 40 by 20, so this point is green only if it was stretched over the whole box.
    EXPECT_EQ(stage.pixelAt({90, 90}), kGreen);
}

TEST_F(Looks, AButtonShowsItsStateAndSoDoesItsClone) {
    auto* model = create<Button>(plain("red", kRed));
    model->setPressedPicture(plain("green", kGreen));
    model->setDisabledPicture(plain("blue", kBlue));
    model->setPosition(kInside);
    // Only the clone goes on the stage, so each colour below shows that it took over that picture.
    auto* button = dynamic_cast<Button*>(model->clone());
    scene().addChild(button);
    director().takeRedrawRequest();

    stage.touch(TouchPhase::Began, kInside);
    EXPECT_TRUE(director().takeRedrawRequest());
    EXPECT_EQ(stage.pixelAt(kInside), kGreen);
    stage.touch(TouchPhase::Moved, {300, 300});
    EXPECT_EQ(stage.pixelAt(kInside), kRed);
    button->setEnabled(false);
    EXPECT_EQ(stage.pixelAt(kInside), kBlue);
}

TEST_F(Looks, AButtonWithOnePictureDarkensAndRecoversFromBeingRemovedWhilePressed) {
    // The reference keeps the button alive while it has no parent.
    const RefPtr<Button> button = put<Button>(scene(), kBox, plain("red", kRed));
    stage.touch(TouchPhase::Began, kInside);
    EXPECT_LT(stage.pixelAt(kInside).r, 230);

    button->removeFromParent();
    scene().addChild(button);
    EXPECT_EQ(stage.pixelAt(kInside), kRed);
}

TEST_F(Looks, ALayoutClipsItsChildrenButNotItsSiblings) {
    auto* window = put<Layout>(scene(), kBox);
    put<Layout>(*window, {{}, {300, 300}})->setBackgroundColor(kRed);
    put<Layout>(scene(), {{400, 0}, {100, 100}})->setBackgroundColor(kGreen);
    EXPECT_EQ(stage.pixelAt({150, 50}), kRed);

    window->setClipping(true);
    EXPECT_EQ(stage.pixelAt(kInside), kRed);
    // The red child is 300 wide but its window ends at 100, so at 150 nothing of it may be left.
    EXPECT_EQ(stage.pixelAt({150, 50}), kBlack);
    EXPECT_EQ(stage.pixelAt({450, 50}), kGreen);
}

TEST_F(Looks, ATextsSizeFollowsItsWordsAndItsArea) {
    auto* text = create<Text>("The lamp is out, and the ferry is near.", 40);
    const Size line = text->contentSize();
    // A line wider than 400 can't fit into 300, so the height below must be that of two lines or
    // more.
    ASSERT_GT(line.width, 400);

    // A height of 0 lets the height follow the words, while the width stays at 300 even for a
    // short word.
    text->setTextArea({300, 0});
    EXPECT_EQ(text->contentSize().width, 300);
    EXPECT_GT(text->contentSize().height, 1.9 * line.height);
    text->setText("Out");
    EXPECT_EQ(text->contentSize(), (Size{300, line.height}));
    text->setTextArea({300, 500});
    EXPECT_EQ(text->contentSize(), (Size{300, 500}));
}

TEST_F(Looks, ATextIsAlignedWithinItsArea) {
    auto* text = put<Text>(scene(), {}, "■", 60);
    text->setTextColor(kRed);
    // Measured without an area: how far the sign's middle lies from the edges that it is aligned
    // to.
    const Vec2 middle = create<Text>("■", 60)->contentSize().center();
    text->setTextArea({400, 400});
    EXPECT_EQ(stage.pixelAt({middle.x, 400 - middle.y}), kRed);

    text->setAlignment(Align::End, Align::End);
    EXPECT_EQ(stage.pixelAt({middle.x, 400 - middle.y}), kBlack);
    EXPECT_EQ(stage.pixelAt({400 - middle.x, middle.y}), kRed);
}

TEST_F(Looks, GlyphsComeFromTheStripAndUnknownOnesAreSkipped) {
    GlyphFont font = GlyphFont::fromStrip(plain("red", kRed), {10, 10}, '0');
    EXPECT_EQ(font.glyphs.size(), 8U);
    // The 40 by 20 strip holds four glyphs a row, so '5' is in column 1 of row 1, counted from 0.
    EXPECT_EQ(font.glyphs['5'].picture.region, (Rect{{10, 10}, {10, 10}}));
    font.glyphs['7'] = {plain("green", kGreen), 40};

    auto* label = put<GlyphText>(scene(), {}, font);
    label->setText("1x7");
    // '1' takes 10 and '7' its own 40; 'x' has no glyph and leaves no gap, so '7' begins at 10.
    EXPECT_EQ(label->contentSize(), (Size{50, 10}));
    EXPECT_EQ(stage.pixelAt({5, 5}), kRed);
    EXPECT_EQ(stage.pixelAt({15, 5}), kGreen);
}

}  // namespace
}  // namespace vaultlark
