/*
 * Measures, wraps and draws blocks of text in several scripts. One helper builds a block from a
 * text and a style, another renders it into a bitmap, and a third counts that bitmap's pixels by
 * alpha. Sizes and line lists check the wrapping, while pixel counts check alignment, sharp edges
 * and that odd input still leaves ink.
 */
#include "stage/render/TextBlock.h"

#include "DrawingTest.h"
#include "stage/render/BitmapCanvas.h"

namespace vaultlark {
namespace {

using TextBlockTest = DrawingTest;

TextBlock block(std::string text, const TextStyle& style = {}) {
    TextBlock result;
    result.set(std::move(text), style);
    return result;
}

Bitmap drawn(TextBlock& text, float pixelsPerUnit) {
    const int side = static_cast<int>(200 * pixelsPerUnit);
    Bitmap bitmap(side, side);
    // The matrix flips y, as units count upwards and bitmap rows downwards: unit 0 lands on the
    // bottom edge and unit 200 on the top one.
    BitmapCanvas canvas(bitmap, {pixelsPerUnit, 0, 0, -pixelsPerUnit, 0, static_cast<float>(side)});
    text.draw(canvas, {0.3F, 0.3F}, kRed);
    return bitmap;
}

// Of the pixels with an alpha in the range, within the columns.
int count(const Bitmap& bitmap, int leastAlpha, int mostAlpha, int fromX, int toX) {
    int found = 0;
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = fromX; x < toX; ++x) {
            const int alpha = bitmap.colorAt(x, y).a;
            found += alpha >= leastAlpha && alpha <= mostAlpha ? 1 : 0;
        }
    }
    return found;
}

TEST_F(TextBlockTest, EveryScriptWraps) {
    for (const char* text :
         {"The lamp in the lighthouse is out", "灯塔里的灯已经熄灭了快点亮它", "灯台の灯りが消えてしまった",
          "등대의 불이 꺼져 버렸어요 빨리", "Wwwwwwwwwwwwwwwwww"}) {
        const Size line = block(text).size();
        const Size wrapped = block(text, {.wrapWidth = 200}).size();
        EXPECT_GT(line.width, 300) << text;
        EXPECT_EQ(wrapped.width, 200) << text;
        EXPECT_GT(wrapped.height, 1.9 * line.height) << text;
    }
    // An empty text keeps the wrap width but has no height.
    EXPECT_EQ(block("", {.wrapWidth = 200}).size(), (Size{200, 0}));
    EXPECT_EQ(block("灯灭了").size().width, 3 * 32);
}

// Korean is read with breaks at spaces, and Chinese and Japanese with breaks between characters. The Korean
// lines are those of the lobby's question, the opening dialog and the help panel, in their fonts and widths.
TEST_F(TextBlockTest, KoreanBreaksBetweenWords) {
    const struct {
        const char* text;
        TextStyle style;
        std::vector<std::string> lines;
    } cases[] = {
        {"Would you like to play \"경찰서\"?",
         {.fontSize = 38, .bold = true, .wrapWidth = 540},
         {"Would you like to play ", "\"경찰서\"?"}},
        {"삼촌: 경찰관들이 사건을 해결하느라 바쁘구나. 용의자는 잡았지만",
         {.bold = true, .wrapWidth = 600},
         {"삼촌: 경찰관들이 사건을 해결하느라 ", "바쁘구나. 용의자는 잡았지만"}},
        {"팁\n위의 메뉴에서 단서를 볼 수 있습니다",
         {.fontSize = 29, .bold = true, .wrapWidth = 410},
         {"팁\n", "위의 메뉴에서 단서를 볼 수 ", "있습니다"}},
        {"灯塔里的灯已经熄灭了", {.wrapWidth = 200}, {"灯塔里的灯已", "经熄灭了"}},
        {"灯台の灯りが消えた", {.wrapWidth = 200}, {"灯台の灯りが", "消えた"}},
    };
    // Lines keep their trailing space or newline. At 32 units a character, 200 units hold six
    // Chinese or Japanese characters (192), which is where those two cases break.
    for (const auto& [text, style, lines] : cases) EXPECT_EQ(block(text, style).lines(), lines) << text;
}

// A word that is wider than the line has to break somewhere.
TEST_F(TextBlockTest, AKoreanWordWiderThanTheLineBreaksInside) {
    const std::string word = "일일경찰서장의영예를드리기로했습니다";
    const std::vector<std::string> lines = block("명예 " + word + " 끝", {.wrapWidth = 200}).lines();
    // The word starts on a line of its own and must take at least two, between the line before it
    // and the one after it.
    ASSERT_GE(lines.size(), 4U);
    EXPECT_EQ(lines.front(), "명예 ");
    EXPECT_EQ(lines.back(), "끝");
    std::string joined;
    for (const std::string& line : lines) {
        joined += line;
        EXPECT_LE(block(line).size().width, 200 + 32) << line;
    }
    // Joining the pieces shows that no character is lost or repeated at a break.
    EXPECT_EQ(joined, "명예 " + word + " 끝");
}

TEST_F(TextBlockTest, AlignmentPlacesTheInk) {
    int third = 0;
    for (const Align align : {Align::Start, Align::Center, Align::End}) {
        TextBlock text = block("Hi", {.align = align, .wrapWidth = 198});
        const Bitmap bitmap = drawn(text, 1);
        // Without this check a blank bitmap would pass the next one as 0 == 0. The wrap width of
        // 198 makes thirds of 66 columns, and all the ink has to lie in the third that belongs to
        // the alignment.
        EXPECT_GT(count(bitmap, 1, 255, 0, 200), 0);
        EXPECT_EQ(count(bitmap, 1, 255, 66 * third, 66 * (third + 1)), count(bitmap, 1, 255, 0, 200));
        ++third;
    }
}

TEST_F(TextBlockTest, EdgesStaySharpOnADenseScreen) {
    TextBlock text = block("HILL", {.bold = true});
    // Drawn small first, so that anything kept from this pass and merely enlarged would show as
    // blurred edges in the dense one.
    drawn(text, 1);
    const Bitmap dense = drawn(text, 4);
    EXPECT_LT(count(dense, 1, 254, 0, 800) * 4, count(dense, 255, 255, 0, 800));
}

TEST_F(TextBlockTest, OddInputIsStillDrawn) {
    // Bytes that aren't valid UTF-8, a line far wider than the bitmap, and a negative font size.
    for (TextBlock text : {block("\xff\xfe"), block(std::string(3000, 'W')), block("W", {.fontSize = -5})}) {
        EXPECT_GT(count(drawn(text, 1), 1, 255, 0, 200), 0);
    }
}

}  // namespace
}  // namespace vaultlark
