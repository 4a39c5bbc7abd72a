/*
 * Checks how a room's sheet is turned into the JSON strings for its hint and answer orders, texts,
 * pictures and dialogs. One deliberately irregular sheet feeds all the tests, so a change to it
 * can shift expectations in several of them. Single entries are looked up by path, such as
 * "0/info1" for the text info1 in table 0.
 */
#include "rooms/common/RoomData.h"

#include <gmock/gmock.h>

#include "foundation/JsonValue.h"
#include "rooms/common/CommonTexts.h"

namespace vaultlark {
namespace {

// Mixes a range, a number out of turn and a sub-step, and sets exceptions beside the derived
// values. The first story line holds quotes and a line break, which must survive the way through
// JSON.
constexpr RoomSheet kOddSheet{
    .name = "Odd",
    .story = {{1, {.en = "a \"b\"\nc"}}, {2, {.en = "2"}}, {3, {.en = "3"}}, {4, {.en = "4"}}},
    .hasKorean = false,
    .labels = {{"4", "提示语"}},
    .steps = "1-2 5 2_1 3",
    .stepsWithText = "1-3 2_1",
    .texts = {{"hint_2", {.zh = "  "}}, {"cancel", {.en = "Never mind"}}},
    .omittedTexts = {"hint_text"},
    .pictures = {.hints = "2", .extension = ".png", .others = {{"answer_3", "img/other.jpg"}}},
    .opening = {1},
    .ending = {.node = "over", .lines = {{3}, {4, Ink::Yellow}}},
};

// A missing entry reads "null".
void expectEntries(const std::string& json, List<std::pair<const char*, const char*>> entries) {
    for (const auto& [path, text] : entries) {
        EXPECT_EQ(JsonValue::parse(json)->objectForPath(path)->as_string(), text) << path;
    }
    drainAutoreleasePool();
}

TEST(RoomData, OrdersAndListsKeepTheSheetsOrder) {
    // The range "1-2" is spread out and the rest stays as written: 5 comes before 2_1 and 3, with
    // no sorting.
    EXPECT_EQ(hintOrderOf(kOddSheet), R"(["hint_1","hint_2","hint_5","hint_2_1","hint_3"])");
    EXPECT_EQ(answerOrderOf(kOddSheet), R"(["answer_1","answer_2","answer_5","answer_2_1","answer_3"])");
    EXPECT_EQ(startInfosOf(kOddSheet), "[1]");
    // Each pair is a line's number and its ink: 0 where none is given, 1 for yellow.
    EXPECT_EQ(dialogListOf(kOddSheet.ending.lines), "[[3,0],[4,1]]");
}

// An exception replaces only the languages it gives. hint_2 sets just the simplified Chinese text,
// so table 1 has two spaces and table 0 keeps its single one; cancel changes in English alone.
// Step 5 is not among the steps with text, so answer_5 is absent, and without Korean table 8 has
// no entries.
TEST(RoomData, TextsAreDerivedUnlessTheSheetSaysOtherwise) {
    expectEntries(localStringsOf(kOddSheet), {{"0/info1", "a \"b\"\nc"},
                                              {"0/answer_2_1", " "},
                                              {"9/hint_1", neutralHint().ja},
                                              {"0/hint_2", " "},
                                              {"1/hint_2", "  "},
                                              {"0/answer_5", "null"},
                                              {"0/cancel", "Never mind"},
                                              {"19/cancel", "取消"},
                                              {"0/play", "        GET"},
                                              {"0/hint_text", "null"},
                                              {"8/play", "null"}});
}

TEST(RoomData, ASheetWithoutSimplifiedChineseHasTheTraditionalTextsInBothTables) {
    RoomSheet sheet = kOddSheet;
    // Tables 1 and 19 differ only while this is true; without it table 1 takes the text of table
    // 19.
    sheet.hasSimplifiedChinese = false;
    expectEntries(localStringsOf(sheet),
                  {{"1/hint_1", neutralHint().zhHant}, {"19/hint_1", neutralHint().zhHant}});
}

TEST(RoomData, PicturesAndLabelsAreDerivedUnlessTheSheetSaysOtherwise) {
    expectEntries(hintPicturesOf(kOddSheet), {{"hint_1", "null"},
                                              {"hint_2", "img/hint_images/h_h2.png"},
                                              {"answer_2_1", "img/hint_images/a_h2_1.png"},
                                              {"answer_3", "img/other.jpg"},
                                              {"help_2", "img/ui/icon_2tap.png"},
                                              {"info1", "开场"},
                                              {"info2", "过场"},
                                              {"info3", "结束"},
                                              {"info4", "提示语"}});
}

}  // namespace
}  // namespace vaultlark
