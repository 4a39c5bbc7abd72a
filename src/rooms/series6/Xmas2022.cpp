// The tree has to be decorated before the Christmas event.
#include "rooms/common/Room.h"

namespace vaultlark::rooms {

// Holds a room's data in a constant sheet, including a step order that is not a plain count and
// two items that join into one. The class itself only connects the sheet to the shared code,
// through setupStaticVars() and install(). Changes to this room are therefore mostly edits to
// kSheet.
class Xmas2022 : public RoomFrame<Xmas2022> {
public:
    static const RoomSheet kSheet;

    void setupStaticVars() override { install(*this, kSheet); }
};

// The step string puts 6 after 11: it reads 1 to 5, 7 to 11, 6, then 12 to 39, which still names
// each number from 1 to 39 once. Sorting it would change that order. The shovel and the stick list
// each other under "combine" and give the same new stick and the same hints, so both entries must
// be edited together. The two closing lines have separate labels, "4" and "5", rather than one
// range.
constinit const RoomSheet Xmas2022::kSheet{
    .name = "Xmas2022",
    .story =
        {
            {1,
             {.en = "Uncle: Vudov, stop playing!",
              .zh = "叔叔：武多夫，别玩了！",
              .ja = "おじさん：ヴドフ、遊ぶのはおしまい！",
              .ko = "삼촌: 부도프, 그만 놀아라!",
              .zhHant = "叔叔：武多夫，別玩了！"}},
            {2,
             {.en = "Uncle: Hurry up and help decorate the Christmas tree, it will be too late.",
              .zh = "叔叔：快来帮忙装饰圣诞树，要来不及了。",
              .ja = "おじさん：早くツリーの飾り付けを手伝って。間に合わなくなるよ。",
              .ko = "삼촌: 어서 크리스마스트리 장식을 도와주렴, 이러다 늦겠다.",
              .zhHant = "叔叔：快來幫忙裝飾聖誕樹，要來不及了。"}},
            {3,
             {.en = "Vudov: Got it, let's go right away!",
              .zh = "武多夫：知道了，马上就去！",
              .ja = "ヴドフ：わかった、すぐ行くよ！",
              .ko = "부도프: 알겠어요, 바로 갈게요!",
              .zhHant = "武多夫：知道了，馬上就去！"}},
            {4,
             {.en = "Vudov: Ah, so it’s here.",
              .zh = "武多夫：啊，原来在这里。",
              .ja = "ヴドフ：あっ、ここにあったんだ。",
              .ko = "부도프: 아, 여기 있었네.",
              .zhHant = "武多夫：啊，原來在這裡。"}},
            {5,
             {.en = "Vudov: Hurry up and take it to Uncle, the Christmas event is about to start.",
              .zh = "武多夫：快拿去给叔叔吧，圣诞活动就要开始了。",
              .ja = "ヴドフ：早くおじさんに届けなきゃ。もうすぐクリスマス会が始まっちゃう。",
              .ko = "부도프: 어서 삼촌께 가져가야지, 곧 크리스마스 행사가 시작돼.",
              .zhHant = "武多夫：快拿去給叔叔吧，聖誕活動就要開始了。"}},
        },
    .labels = {{"4", "结束场"}, {"5", "结束语"}},
    .steps = "1-5 7-11 6 12-39",
    .texts = {{"hint_16", {.zh = "  "}}},
    .items = R"({
        "s03_p02_3_driftingbottle_i.png":{"pop":["s03_p02_3_driftingbottle"]},
        "s04_p01_shovel_i.png":{
            "combine":["s05_p01_2_stick_i.png"],
            "combineItem":["s05_p01_2_newstick_i.png"],
            "hints":["answer_20","hint_20"]},
        "s05_p01_2_stick_i.png":{
            "combine":["s04_p01_shovel_i.png"],
            "combineItem":["s05_p01_2_newstick_i.png"],
            "hints":["answer_20","hint_20"]}})",
    .reloadsSpriteSheets = true,
    .opening = {1, 2, 3},
    .ending = {.node = "s04_p03_5_over", .lines = {{4}, {5, Ink::Yellow}}},
};

template RoomClass describe<Xmas2022>();

}  // namespace vaultlark::rooms
