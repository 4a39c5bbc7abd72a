// Christmas Eve: Santa's presents have gone astray.
#include "rooms/common/Room.h"

namespace vaultlark::rooms {

// Holds a room's script, item rules and ending in one constant sheet and gives it to install
// through the setupStaticVars hook. Story numbers tie the parts together: 1 to 4 form the opening,
// 4 is also the text case's line, and 5 to 9 make up the ending. Item rules refer to one another
// by picture name, so renaming a picture means changing its key and also the combine and
// combineItem entries that mention it.
class Hohoho1 : public RoomFrame<Hohoho1> {
public:
    // One sheet is shared by all objects of the class, and being const it can't be adjusted for a
    // single one.
    static const RoomSheet kSheet;

    // Passes the object as well as the sheet, because the sheet is static and says nothing about
    // which room object is being set up.
    void setupStaticVars() override { install(*this, kSheet); }
};

constinit const RoomSheet Hohoho1::kSheet{
    .name = "Hohoho1",
    .story =
        {
            {1,
             {.en = "Vudov: It's Christmas Eve, and it's snowing!",
              .zh = "武多夫：平安夜下雪啦！",
              .ja = "ヴドフ：クリスマスイブに雪が降ってきた！",
              .zhHant = "武多夫：平安夜下雪啦！"}},
            {2,
             {.en = "Uncle: Here's a card from Santa. He has lost his sack.",
              .zh = "叔叔：圣诞老人寄来了卡片，他的礼物袋丢了。",
              .ja = "おじさん：サンタさんからカードだ。袋をなくしたそうだよ。",
              .zhHant = "叔叔：聖誕老人寄來了卡片，他的禮物袋丟了。"}},
            {3,
             {.en = "Vudov: Then nobody will get any presents!",
              .zh = "武多夫：那大家就都收不到礼物了！",
              .ja = "ヴドフ：それじゃあ誰もプレゼントをもらえないよ！",
              .zhHant = "武多夫：那大家就都收不到禮物了！"}},
            {4,
             {.en = "Vudov: I must find the sack before midnight.",
              .zh = "武多夫：我得在午夜前找到礼物袋。",
              .ja = "ヴドフ：真夜中までに袋を見つけなくちゃ。",
              .zhHant = "武多夫：我得在午夜前找到禮物袋。"}},
            {5,
             {.en = "Vudov: Here's the sack. It's so heavy!",
              .zh = "武多夫：礼物袋在这儿，好重啊！",
              .ja = "ヴドフ：袋があったよ。すごく重い！",
              .zhHant = "武多夫：禮物袋在這兒，好重啊！"}},
            {6,
             {.en = "Vudov: Do you think Santa will come for it?",
              .zh = "武多夫：圣诞老人会来取吗？",
              .ja = "ヴドフ：サンタさん、取りに来るかな？",
              .zhHant = "武多夫：聖誕老人會來取嗎？"}},
            {7,
             {.en = "Uncle: Listen. Aren't those sleigh bells?",
              .zh = "叔叔：听，那不是雪橇的铃声吗？",
              .ja = "おじさん：ほら、そりの鈴の音じゃないかい？",
              .zhHant = "叔叔：聽，那不是雪橇的鈴聲嗎？"}},
            {8,
             {.en = "Vudov: He has left a present for me!",
              .zh = "武多夫：他给我留了一份礼物！",
              .ja = "ヴドフ：ぼくにプレゼントを置いていってくれた！",
              .zhHant = "武多夫：他給我留了一份禮物！"}},
            {9,
             {.en = "Vudov: Merry Christmas, everyone!",
              .zh = "武多夫：大家圣诞快乐！",
              .ja = "ヴドフ：みんな、メリークリスマス！",
              .zhHant = "武多夫：大家聖誕快樂！"}},
        },
    .hasKorean = false,
    .labels = {{"1-3", "开场语"}, {"4", "提示语"}, {"5-9", "结束语"}},
    .steps = "1-27 29-46",
    .pictures = {.hints = kNoStep},
    .items = R"({
        "s01_p03_card_i.png":{"pop":["s01_p03_card"]},
        "s02_p05_pigcan_i.png":{"pop":["s02_p05_pigcan"]},
        "s03_p03_02_box_i.png":{"pop":["s03_p03_02_box"]},
        "s02_p04_03_gongji_i.png":{"pop":["s02_p04_03_gongji"]},
        "s00_p05_jiandaoB_i.png":{"hints":["hint_32","answer_32"],"combine":["s03_p03_02_jiandaoA_i.png"],"combineItem":["s00_p05_jiandao_i.png"]},
        "s03_p03_02_jiandaoA_i.png":{"hints":["hint_32","answer_32"],"combine":["s00_p05_jiandaoB_i.png"],"combineItem":["s00_p05_jiandao_i.png"]},
        "s00_p05_yugan_i.png":{"hints":["hint_38","answer_38"],"combine":["s03_p03_05_worm_i.png"],"combineItem":["s00_p05_fishing1_i.png"]},
        "s03_p03_05_worm_i.png":{"hints":["hint_38","answer_38"],"combine":["s00_p05_yugan_i.png"],"combineItem":["s00_p05_fishing1_i.png"]},
        "s03_p03_05_apple_i.png":{"pop":["s03_p03_05_apple"]},
        "s03_p04_wangyuanjing0_i.png":{"pop":["s03_p04_wangyuanjing0"]},
        "s01_p04_firegun_i.png":{"pop":["s01_p04_firegun"]}})",
    .opening = {1, 2, 3, 4},
    .textCases = {{"s00_p01", "s00_p01_hint", 4}},
    .ending = {.node = "s00_p01_over",
               .lines = {{5}, {6}, {7, Ink::Yellow}, {8}, {9}},
               .form = EndingForm::Cut},
};

// An explicit instantiation may appear only once in the program for a given room, so this line
// must not be copied into a second source file or moved to a header.
template RoomClass describe<Hohoho1>();

}  // namespace vaultlark::rooms
