// A mountain inn whose hot spring has run dry.
#include "rooms/common/Room.h"

namespace vaultlark::rooms {

// Describes a room told in three parts, with an interlude between the opening and the ending. The
// seven story entries are shared out by number: 1 and 2 open, 3 to 5 belong to the interlude, and
// 6 and 7 close. All of it is constant data that setupStaticVars hands to install, so the order of
// the parts is read from the sheet and not from code in this class.
class Onsen : public RoomFrame<Onsen> {
public:
    static const RoomSheet kSheet;

    void setupStaticVars() override { install(*this, kSheet); }
};

// The interlude repeats facts held elsewhere in the sheet. Its lines are 3, 4 and 5, and the
// labels key "3-5" spells the same span, so moving a line into or out of the middle means editing
// both. Interludes is a list, here with one element, which also names its own node, the next scene
// "s01" and a text node. Ink is set for each line: 4 and 5 are yellow, 3 keeps the default.
constinit const RoomSheet Onsen::kSheet{
    .name = "Onsen",
    .story =
        {
            {1,
             {.en = "Uncle: A night at a hot spring inn is just what my back needs.",
              .zh = "叔叔：在温泉旅馆住一晚，正好治治我的腰。",
              .ja = "おじさん：温泉旅館で一泊すれば、腰も楽になるぞ。",
              .ko = "삼촌: 온천 여관에서 하룻밤 쉬면 허리가 좀 낫겠구나.",
              .zhHant = "叔叔：在溫泉旅館住一晚，正好治治我的腰。"}},
            {2,
             {.en = "Vudov: But the door is shut. Where did we put our booking slip?",
              .zh = "武多夫：可是门关着呢。我们的预订单放哪儿了？",
              .ja = "ヴドフ：でも戸が閉まってるよ。予約票はどこにしまったっけ？",
              .ko = "부도프: 그런데 문이 닫혀 있어요. 예약증을 어디에 뒀더라?",
              .zhHant = "武多夫：可是門關著呢。我們的預訂單放哪兒了？"}},
            {3,
             {.en = "Innkeeper: Welcome! I'm afraid our spring stopped flowing this morning.",
              .zh = "老板娘：欢迎光临！真不巧，今天早上温泉不出水了。",
              .ja = "女将：ようこそ！あいにく今朝からお湯が止まってしまいまして。",
              .ko = "여관 주인: 어서 오세요! 그런데 오늘 아침부터 온천물이 안 나오네요.",
              .zhHant = "老闆娘：歡迎光臨！真不巧，今天早上溫泉不出水了。"}},
            {4,
             {.en = "Vudov: Something must be stuck in the pipes.",
              .zh = "武多夫：一定是有东西堵住水管了。",
              .ja = "ヴドフ：きっとパイプに何か詰まってるんだ。",
              .ko = "부도프: 분명 관이 뭔가로 막혔을 거예요.",
              .zhHant = "武多夫：一定是有東西堵住水管了。"}},
            {5,
             {.en = "Vudov: Let us in, and we'll have it steaming by sunset!",
              .zh = "武多夫：让我们进去吧，日落前保证热气腾腾！",
              .ja = "ヴドフ：中に入れて！日が暮れるまでに湯気を立ててみせるよ！",
              .ko = "부도프: 들여보내 주시면 해 지기 전에 김이 모락모락 나게 할게요!",
              .zhHant = "武多夫：讓我們進去吧，日落前保證熱氣騰騰！"}},
            {6,
             {.en = "Vudov: The hot water is back! And the monkeys got in before us.",
              .zh = "武多夫：热水回来啦！猴子们倒比我们先泡上了。",
              .ja = "ヴドフ：お湯が戻った！おサルさんに先を越されちゃった。",
              .ko = "부도프: 뜨거운 물이 다시 나와요! 원숭이들이 먼저 들어갔네요.",
              .zhHant = "武多夫：熱水回來啦！猴子們倒比我們先泡上了。"}},
            {7,
             {.en = "Uncle: There's room for everyone. Ahh, that's better.",
              .zh = "叔叔：大家都泡得下。啊，真舒服。",
              .ja = "おじさん：みんなで入ればいいさ。ああ、極楽極楽。",
              .ko = "삼촌: 다 같이 들어가면 되지. 아, 시원하다.",
              .zhHant = "叔叔：大家都泡得下。啊，真舒服。"}},
        },
    .labels = {{"3-5", "中场"}},
    .steps = "1-44",
    .opening = {1, 2},
    .interludes = {{.node = "s00_p02_pass",
                    .lines = {{3}, {4, Ink::Yellow}, {5, Ink::Yellow}},
                    .nextScene = "s01",
                    .text = "s00_p02_pass_dialog"}},
    .ending = {.node = "s02_p04_1_over", .lines = {{6}, {7, Ink::Yellow}}},
};

template RoomClass describe<Onsen>();

}  // namespace vaultlark::rooms
