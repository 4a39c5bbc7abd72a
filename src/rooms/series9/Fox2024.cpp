// A sunshower on the day of the fox's wedding.
#include "rooms/common/Room.h"

namespace vaultlark::rooms {

// Though the room has dialogue that depends on an outcome, the class holds no branch for it; the
// choice is laid out as textCases in kSheet.
class Fox2024 : public RoomFrame<Fox2024, LastPosRoom> {
public:
    static const RoomSheet kSheet;

    // Hands over the whole sheet in one call, so a new field in kSheet needs no change here.
    void setupStaticVars() override { install(*this, kSheet); }
};

constinit const RoomSheet Fox2024::kSheet{
    .name = "Fox2024",
    .story =
        {
            {1,
             {.en = "Vudov：Uncle, look! it's a sunny day, but there are clouds and rain over there.",
              .zh = "武多夫：叔叔，你看！明明是晴天，那边却有云在下雨。",
              .ja = "ヴドフ：おじさん、見て！晴れているのに、あっちは雲が出て雨が降ってる。",
              .ko = "부도프: 삼촌, 보세요! 날이 맑은데 저쪽엔 구름이 끼고 비가 와요.",
              .zhHant = "武多夫：叔叔，你看！明明是晴天，那邊卻有云在下雨。"}},
            {2,
             {.en = "Uncle：It's a sunshower, today may be the day the fox gets married.",
              .zh = "叔叔：是太阳雨，今天也许是狐狸出嫁的日子。",
              .ja = "おじさん：天気雨だね。今日は狐の嫁入りかもしれないよ。",
              .ko = "삼촌: 여우비로구나. 오늘이 여우가 시집가는 날일지도 몰라.",
              .zhHant = "叔叔：是太陽雨，今天也許是狐狸出嫁的日子。"}},
            {3,
             {.en = "Vudov：The fox is getting married? I really want to go see.",
              .zh = "武多夫：狐狸要出嫁？我好想去看看。",
              .ja = "ヴドフ：狐がお嫁に行くの？見に行きたいなあ。",
              .ko = "부도프: 여우가 시집을 가요? 꼭 보러 가고 싶어요.",
              .zhHant = "武多夫：狐狸要出嫁？我好想去看看。"}},
            {4,
             {.en = "Vudov：Ah, why can't I get out, it would be nice if I had a map.",
              .zh = "武多夫：啊，怎么走不出去呢，要是有地图就好了。",
              .ja = "ヴドフ：あれ、どうして出られないんだろう。地図があればいいのに。",
              .ko = "부도프: 아, 왜 나갈 수가 없지? 지도가 있으면 좋을 텐데.",
              .zhHant = "武多夫：啊，怎麼走不出去呢，要是有地圖就好了。"}},
            {5,
             {.en = "Vudov: Thank goodness we had the invitation.Now things are really smooth~",
              .zh = "武多夫：幸好有请柬，这下顺利多啦～",
              .ja = "ヴドフ：招待状があってよかった。これですいすい進めるよ～",
              .ko = "부도프: 초대장이 있어서 다행이에요. 이제 술술 풀리네요~",
              .zhHant = "武多夫：幸好有請柬，這下順利多啦～"}},
            {6,
             {.en = "Vudov：The bride is so beautiful.",
              .zh = "武多夫：新娘好漂亮。",
              .ja = "ヴドフ：花嫁さん、とってもきれい。",
              .ko = "부도프: 신부가 정말 예뻐요.",
              .zhHant = "武多夫：新娘好漂亮。"}},
            {7,
             {.en = "Uncle：Yeah, she's really beautiful.",
              .zh = "叔叔：是啊，真漂亮。",
              .ja = "おじさん：ああ、本当にきれいだね。",
              .ko = "삼촌: 그래, 정말 예쁘구나.",
              .zhHant = "叔叔：是啊，真漂亮。"}},
            {8,
             {.en = "Vudov：We need to go home now, or we'll get lost in the forest at night.",
              .zh = "武多夫：我们得回家了，不然晚上会在森林里迷路的。",
              .ja = "ヴドフ：もう帰らないと、夜の森で迷子になっちゃう。",
              .ko = "부도프: 이제 집에 가야 해요. 안 그러면 밤에 숲에서 길을 잃을 거예요.",
              .zhHant = "武多夫：我們得回家了，不然晚上會在森林裡迷路的。"}},
        },
    .labels = {{"4-5", "中间"}},
    .steps = "1-4 4_1 5-35",
    .items = R"({
        "s03_p01_4_mask_i.png":{"pop":["s03_p01_4_mask"]},
        "s07_p02_2_box_i.png":{"pop":["s07_p02_2_box"]}})",
    .opening = {1, 2, 3},
    .textCases = {{"s05", "s05_hint_fail", 4}, {"s05", "s05_hint_suc", 5}},
    .ending = {.node = "s07_p01_3_over", .lines = {{6}, {7, Ink::Yellow}, {8, Ink::Yellow}}},
};

// The return type and empty parameter list must match the describe template, or the compiler finds
// nothing to instantiate and rejects the line.
template RoomClass describe<Fox2024>();

}  // namespace vaultlark::rooms
