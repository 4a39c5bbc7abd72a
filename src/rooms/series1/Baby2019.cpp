// Minding the neighbours' baby.
#include "rooms/common/Room.h"

namespace vaultlark::rooms {

// This room is pure data. Its one method hands the sheet to install, so a change to the story,
// steps, items or ending is made in kSheet.
class Baby2019 : public NamedRoomFrame<Baby2019> {
public:
    static const RoomSheet kSheet;

    void setupStaticVars() override { install(*this, kSheet); }
};

constinit const RoomSheet Baby2019::kSheet{
    .name = "Baby2019",
    .story =
        {
            {1,
             {.en = "Uncle: The neighbours have left their baby with us for the afternoon.",
              .zh = "叔叔：邻居把宝宝托给我们照看一个下午。",
              .ja = "おじさん：お隣さんから、午後のあいだ赤ちゃんを預かったよ。",
              .zhHant = "叔叔：鄰居把寶寶託給我們照看一個下午。"}},
            {2,
             {.en = "Vudov: What tiny hands! Can I play with her?",
              .zh = "武多夫：好小的手呀！我能和她玩吗？",
              .ja = "ヴドフ：ちっちゃな手！一緒に遊んでもいい？",
              .zhHant = "武多夫：好小的手呀！我能和她玩嗎？"}},
            {3,
             {.en = "Uncle: Oh dear, she has started to cry.",
              .zh = "叔叔：哎呀，她哭起来了。",
              .ja = "おじさん：おやおや、泣き出してしまった。",
              .zhHant = "叔叔：哎呀，她哭起來了。"}},
            {4,
             {.en = "Vudov: She must be hungry. Let's find her bottle.",
              .zh = "武多夫：她一定是饿了，我们去找奶瓶吧。",
              .ja = "ヴドフ：きっとおなかがすいたんだ。哺乳びんを探そう。",
              .zhHant = "武多夫：她一定是餓了，我們去找奶瓶吧。"}},
            {5,
             {.en = "Vudov: Hush, little one. Everything is all right.",
              .zh = "武多夫：乖，小宝宝，没事的。",
              .ja = "ヴドフ：よしよし、もう大丈夫だよ。",
              .zhHant = "武多夫：乖，小寶寶，沒事的。"}},
            {6,
             {.en = "Vudov: She has drunk every last drop.",
              .zh = "武多夫：她喝得一滴都不剩。",
              .ja = "ヴドフ：一滴も残さず飲んじゃった。",
              .zhHant = "武多夫：她喝得一滴都不剩。"}},
            {7,
             {.en = "Vudov: And now she's fast asleep.",
              .zh = "武多夫：现在她睡得可香了。",
              .ja = "ヴドフ：もうぐっすり眠っているよ。",
              .zhHant = "武多夫：現在她睡得可香了。"}},
            {8,
             {.en = "Uncle: You would make a fine big brother.",
              .zh = "叔叔：你会是个好哥哥的。",
              .ja = "おじさん：いいお兄ちゃんになれるね。",
              .zhHant = "叔叔：你會是個好哥哥的。"}},
        },
    .hasKorean = false,
    .labels = {{"1-3", "开场语"}, {"4", "提示语"}, {"5-8", "结束语"}},
    .steps = "1-12 30 13-18 20-29",
    .pictures = {.hints = kNoStep, .answers = "1-18 20-28 30"},
    .items = R"({
        "s03_p02_2_box_i.png":{"pop":["s03_p02_box"]},
        "s03_p02_2_bottle_i.png":{"pop":["s03_p02_bottle"]}})",
    .opening = {1, 2, 3, 4},
    .textCases = {{"s02_p05_1", "s02_p05_1_hint", 5}, {"s00_p01", "s00_p01_hint", 4}},
    .ending = {.node = "s00_p01_over", .lines = {{5}, {6}, {7}, {8, Ink::Yellow}}, .form = EndingForm::Cut},
};

// Explicit instantiation puts the code of describe for this room into this source file, where the
// class and its sheet are both known.
template RoomClass describe<Baby2019>();

}  // namespace vaultlark::rooms
