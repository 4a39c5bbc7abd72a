// A holiday by a warm sea.
#include "rooms/common/Room.h"

namespace vaultlark::rooms {

class Pudao2019 : public NamedRoomFrame<Pudao2019> {
public:
    static const RoomSheet kSheet;

    void setupStaticVars() override { install(*this, kSheet); }
};

constinit const RoomSheet Pudao2019::kSheet{
    .name = "Pudao2019",
    .story =
        {
            {1,
             {.en = "Uncle: Here we are: sun, sand and sea.",
              .zh = "叔叔：我们到啦：阳光、沙滩和大海。",
              .ja = "おじさん：着いたよ。太陽と砂浜と海だ。",
              .zhHant = "叔叔：我們到啦：陽光、沙灘和大海。"}},
            {2,
             {.en = "Vudov: I want to swim right now!",
              .zh = "武多夫：我现在就想去游泳！",
              .ja = "ヴドフ：今すぐ泳ぎたい！",
              .zhHant = "武多夫：我現在就想去游泳！"}},
            {3,
             {.en = "Uncle: Not without your swim ring.",
              .zh = "叔叔：没有游泳圈可不行。",
              .ja = "おじさん：浮き輪なしではだめだよ。",
              .zhHant = "叔叔：沒有游泳圈可不行。"}},
            {4,
             {.en = "Vudov: Where can my swim ring be?",
              .zh = "武多夫：我的游泳圈在哪儿呢？",
              .ja = "ヴドフ：ぼくの浮き輪はどこだろう？",
              .zhHant = "武多夫：我的游泳圈在哪兒呢？"}},
            {5,
             {.en = "Uncle: You found it. Well done!",
              .zh = "叔叔：你找到啦，真棒！",
              .ja = "おじさん：見つけたんだね。えらいぞ！",
              .zhHant = "叔叔：你找到啦，真棒！"}},
            {6,
             {.en = "Uncle: Stay close to me in the water.",
              .zh = "叔叔：下水后别离我太远。",
              .ja = "おじさん：海ではそばを離れないようにね。",
              .zhHant = "叔叔：下水後別離我太遠。"}},
            {7,
             {.en = "Vudov: The water is so warm.",
              .zh = "武多夫：海水好暖和。",
              .ja = "ヴドフ：水がとってもあったかい。",
              .zhHant = "武多夫：海水好暖和。"}},
            {8,
             {.en = "Vudov: And the fish are tickling my toes!",
              .zh = "武多夫：小鱼在挠我的脚趾呢！",
              .ja = "ヴドフ：魚が足の指をくすぐってくるよ！",
              .zhHant = "武多夫：小魚在撓我的腳趾呢！"}},
        },
    .hasKorean = false,
    .labels = {{"1-3", "开场语"}, {"4", "提示语"}, {"5-8", "结束语"}},
    .steps = "1-21 23-34",
    .pictures = {.hints = kNoStep, .answers = "1-21 23-33", .extension = ".png"},
    .items = R"({
        "s02_p05_yuer_i.png":{"pop":["s02_p05_yuer"]},
        "s04_p05_pingzi_i.png":{"pop":["s04_p05_pingzi"]},
        "s05_p03_yongquan0_i.png":{"pop":["s04_p05_youyongquan"]},
        "s04_p05_fish_i.png":{"pop":["s04_p05_fish"]}})",
    .opening = {1, 2, 3, 4},
    .textCases = {{"s00_p02", "s00_p02_hint", 4}},
    .ending = {.node = "s00_p02_over",
               .lines = {{5, Ink::Yellow}, {6, Ink::Yellow}, {7}, {8}},
               .form = EndingForm::Cut},
};

// Generates describe for Pudao2019 beside the sheet it belongs to.
template RoomClass describe<Pudao2019>();

}  // namespace vaultlark::rooms
