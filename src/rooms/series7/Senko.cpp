// An incense maker's village, where three neighbours need a hand.
#include "rooms/common/Room.h"

namespace vaultlark::rooms {

class Senko : public RoomFrame<Senko> {
public:
    static const RoomSheet kSheet;

    void setupStaticVars() override { install(*this, kSheet); }
};

// Each textCases row holds a node, the same name with "_hint" added, and a story number. The rows
// run 5, 4, 6, so row order says nothing about which line is used: "s01_p03_2" gets entry 4, the
// request for a pen. Two combinations are each stated from both sides, for example pennib with
// feather and feather with pennib, both giving s00_p03_2_featherpen_i.png. The other two items
// have only a pop list. Ending has a single line with no ink named, so it keeps the default.
constinit const RoomSheet Senko::kSheet{
    .name = "Senko",
    .story =
        {
            {1,
             {.en = "Uncle: This village is famous for its incense, but today I can't smell any.",
              .zh = "叔叔：这个村子以线香闻名，今天却一点香味也闻不到。",
              .ja = "おじさん：ここはお線香で有名な村なのに、今日は香りがしないな。",
              .ko = "삼촌: 이 마을은 향으로 유명한데 오늘은 향내가 전혀 안 나는구나.",
              .zhHant = "叔叔：這個村子以線香聞名，今天卻一點香味也聞不到。"}},
            {2,
             {.en = "Vudov: Everyone looks so busy. Maybe we can help them make some.",
              .zh = "武多夫：大家看起来都好忙，我们帮忙做一些吧。",
              .ja = "ヴドフ：みんな忙しそう。作るのを手伝ってあげようよ。",
              .ko = "부도프: 다들 바빠 보여요. 우리가 만드는 걸 도와드려요.",
              .zhHant = "武多夫：大家看起來都好忙，我們幫忙做一些吧。"}},
            {3,
             {.en = "Vudov: The incense is lit. Now the whole village smells of sandalwood!",
              .zh = "武多夫：线香点着了，整个村子都飘着檀香味！",
              .ja = "ヴドフ：お線香がついた。村じゅうが白檀の香りだ！",
              .ko = "부도프: 향에 불을 붙였어요. 온 마을에 백단향 냄새가 가득해요!",
              .zhHant = "武多夫：線香點著了，整個村子都飄著檀香味！"}},
            {4,
             {.en = "I would write the recipe down for you, if only I had a pen.",
              .zh = "要是有支笔，我就能把配方写给你。",
              .ja = "ペンさえあれば、作り方を書いてあげられるんだが。",
              .ko = "펜만 있으면 만드는 법을 적어 줄 텐데.",
              .zhHant = "要是有支筆，我就能把配方寫給你。"}},
            {5,
             {.en = "My bread is so dry. Could you bring me some blueberry jam?",
              .zh = "我的面包太干了，能给我拿点蓝莓酱吗？",
              .ja = "パンがぱさぱさなの。ブルーベリージャムを持ってきてくれない？",
              .ko = "빵이 너무 퍽퍽해. 블루베리 잼 좀 가져다줄래?",
              .zhHant = "我的麵包太乾了，能給我拿點藍莓醬嗎？"}},
            {6,
             {.en = "Bring me a bundle of incense sticks, and I'll let you pass.",
              .zh = "给我带一束线香来，我就让你过去。",
              .ja = "お線香を一束持ってきたら、通してあげよう。",
              .ko = "향 한 묶음을 가져오면 지나가게 해 주지.",
              .zhHant = "給我帶一束線香來，我就讓你過去。"}},
        },
    .steps = "1-43",
    .items = R"({
        "s00_p03_2_pennib_i.png":{
            "combine":["s04_p02_1_feather_i.png"],
            "combineItem":["s00_p03_2_featherpen_i.png"],
            "hints":["answer_17","hint_17"]},
        "s04_p02_1_feather_i.png":{
            "combine":["s00_p03_2_pennib_i.png"],
            "combineItem":["s00_p03_2_featherpen_i.png"],
            "hints":["answer_17","hint_17"]},
        "s01_p03_1_2_2_key2_i.png":{
            "combine":["s05_p06_1_1_key1_i.png"],
            "combineItem":["s01_p03_1_2_2_keyy_i.png"],
            "hints":["answer_41","hint_41"]},
        "s05_p06_1_1_key1_i.png":{
            "combine":["s01_p03_1_2_2_key2_i.png"],
            "combineItem":["s01_p03_1_2_2_keyy_i.png"],
            "hints":["answer_41","hint_41"]},
        "s05_p06_2_blueberryjam_i.png":{"pop":["s05_p06_2_blueberryjam"]},
        "s04_p05_1_incensestickss_0_i.png":{"pop":["s04_p05_1_incensestickss_0"]}})",
    .opening = {1, 2},
    .textCases = {{"s04_p06_2_1", "s04_p06_2_1_hint", 5},
                  {"s01_p03_2", "s01_p03_2_hint", 4},
                  {"s02_p05", "s02_p05_hint", 6}},
    .ending = {.node = "s07_p01_over", .lines = {{3}}},
};

template RoomClass describe<Senko>();

}  // namespace vaultlark::rooms
