// Christmas Eve: the sleigh needs mending.
#include "rooms/common/Room.h"

namespace vaultlark::rooms {

class Hohoho2 : public RoomFrame<Hohoho2> {
public:
    // Public, so code outside the class can read the sheet without creating a room.
    static const RoomSheet kSheet;

    void setupStaticVars() override { install(*this, kSheet); }
};

// steps departs from counting order in three places: 16 waits until after 19, 37 comes just before
// 20, and 38 falls between 34 and 35. Each number from 1 to 38 still appears once, which is worth
// checking after an edit. Each item here has a combine rule and none has a pop entry. The two
// driver halves name each other and both give s02_p04_02_driver_i.png; the candy and its partner
// both give s05_p02_01_matong_i.png.
constinit const RoomSheet Hohoho2::kSheet{
    .name = "Hohoho2",
    .story =
        {
            {1,
             {.en = "Vudov: Something has landed in the garden!",
              .zh = "武多夫：有东西落在院子里了！",
              .ja = "ヴドフ：庭に何か落ちてきたよ！",
              .zhHant = "武多夫：有東西落在院子裡了！"}},
            {2,
             {.en = "Uncle: It's Santa's sleigh, and it's broken.",
              .zh = "叔叔：是圣诞老人的雪橇，它坏了。",
              .ja = "おじさん：サンタさんのそりだ。壊れているね。",
              .zhHant = "叔叔：是聖誕老人的雪橇，它壞了。"}},
            {3,
             {.en = "Vudov: Let's mend it for him.",
              .zh = "武多夫：我们帮他修好吧。",
              .ja = "ヴドフ：ぼくたちで直してあげよう。",
              .zhHant = "武多夫：我們幫他修好吧。"}},
            {4,
             {.en = "Vudov: I need the right tools for this.",
              .zh = "武多夫：得有合适的工具才行。",
              .ja = "ヴドフ：ちゃんとした道具が必要だな。",
              .zhHant = "武多夫：得有合適的工具才行。"}},
            {5,
             {.en = "Vudov: The sleigh is as good as new.",
              .zh = "武多夫：雪橇修得跟新的一样。",
              .ja = "ヴドフ：そりが新品みたいになったよ。",
              .zhHant = "武多夫：雪橇修得跟新的一樣。"}},
            {6,
             {.en = "Vudov: There it goes, right over the roofs!",
              .zh = "武多夫：它飞起来了，越过了屋顶！",
              .ja = "ヴドフ：屋根の上を飛んでいく！",
              .zhHant = "武多夫：它飛起來了，越過了屋頂！"}},
            {7,
             {.en = "Uncle: You have saved Christmas, Vudov.",
              .zh = "叔叔：武多夫，是你拯救了圣诞节。",
              .ja = "おじさん：ヴドフがクリスマスを救ったね。",
              .zhHant = "叔叔：武多夫，是你拯救了聖誕節。"}},
            {8,
             {.en = "Vudov: Ho, ho, ho!",
              .zh = "武多夫：嗬嗬嗬！",
              .ja = "ヴドフ：ホー、ホー、ホー！",
              .zhHant = "武多夫：嗬嗬嗬！"}},
        },
    .hasKorean = false,
    .labels = {{"1-3", "开场语"}, {"4", "提示语"}, {"5-8", "结束语"}},
    .steps = "1-15 17-19 16 37 20-34 38 35 36",
    .pictures = {.hints = kNoStep},
    .items = R"({
        "s02_p04_02_driver2_i.png":{"hints":["hint_6","answer_6"],"combine":["s01_p02_01_driver1_i.png"],"combineItem":["s02_p04_02_driver_i.png"]},
        "s01_p02_01_driver1_i.png":{"hints":["hint_6","answer_6"],"combine":["s02_p04_02_driver2_i.png"],"combineItem":["s02_p04_02_driver_i.png"]},
        "s00_p02_03_candy_i.png":{"hints":["hint_25","answer_25"],"combine":["s05_p02_01_matongtou_i.png"],"combineItem":["s05_p02_01_matong_i.png"]},
        "s05_p02_01_matongtou_i.png":{"hints":["hint_25","answer_25"],"combine":["s00_p02_03_candy_i.png"],"combineItem":["s05_p02_01_matong_i.png"]}})",
    .opening = {1, 2, 3},
    .textCases = {{"s00_p01", "s00_p01_hint", 4}},
    .ending = {.node = "s00_over", .lines = {{5}, {6}, {7, Ink::Yellow}, {8}}, .form = EndingForm::Animated},
};

// Without this line, a unit that only sees a declaration of describe would fail to link when it
// asks for this room.
template RoomClass describe<Hohoho2>();

}  // namespace vaultlark::rooms
