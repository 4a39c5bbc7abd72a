// Helping out at Uncle's izakaya.
#include "rooms/common/Room.h"

namespace vaultlark::rooms {

// RoomFrame gets LastPosRoom as its second argument; the room adds no behaviour of its own beyond
// handing over its sheet.
class Iza2024 : public RoomFrame<Iza2024, LastPosRoom> {
public:
    static const RoomSheet kSheet;

    void setupStaticVars() override { install(*this, kSheet); }
};

// The order in steps matters, not just the set. Read as inclusive ranges, "1-10 24 11-23 25-35"
// runs 1 to 10, then 24, then 11 to 23, then 25 to 35: 35 entries with 24 brought forward. It is
// left out of the later ranges so that it doesn't occur twice; moving it again means splitting and
// rejoining the ranges around it. In the ending, yellow marks the second line, although both lines
// are spoken by Vudov.
constinit const RoomSheet Iza2024::kSheet{
    .name = "Iza2024",
    .story =
        {
            {1,
             {.en = "Vudov: I'll help out at Uncle's izakaya today.\n",
              .zh = "武多夫：今天我来叔叔的居酒屋帮忙。",
              .ja = "ヴドフ：今日はおじさんの居酒屋を手伝うんだ。",
              .ko = "부도프: 오늘은 삼촌의 이자카야 일을 도울 거예요.",
              .zhHant = "武多夫：今天我來叔叔的居酒屋幫忙。"}},
            {2,
             {.en = "Uncle: Vudov! Quickly help me find where I put that good bottle of Shochu!",
              .zh = "叔叔：武多夫！快帮我找找那瓶上好的烧酒放哪儿了！",
              .ja = "おじさん：ヴドフ！あの上等な焼酎をどこに置いたか、急いで探しておくれ！",
              .ko = "삼촌: 부도프! 그 좋은 소주를 어디 뒀는지 어서 찾아 주렴!",
              .zhHant = "叔叔：武多夫！快幫我找找那瓶上好的燒酒放哪兒了！"}},
            {3,
             {.en = "Vudov: Got it, I'll go find it now!",
              .zh = "武多夫：知道了，我这就去找！",
              .ja = "ヴドフ：わかった、すぐ探してくる！",
              .ko = "부도프: 알겠어요, 지금 찾으러 갈게요!",
              .zhHant = "武多夫：知道了，我這就去找！"}},
            {4,
             {.en = "Vudov: Ah, so it was here!\n",
              .zh = "武多夫：啊，原来在这里！",
              .ja = "ヴドフ：あ、ここにあったのか！",
              .ko = "부도프: 아, 여기 있었구나!",
              .zhHant = "武多夫：啊，原來在這裡！"}},
            {5,
             {.en = "Vudov: I'll hurry and take it to Uncle, then head home to rest.\n",
              .zh = "武多夫：赶紧给叔叔送去，然后回家休息。",
              .ja = "ヴドフ：急いでおじさんに届けて、帰って休もう。",
              .ko = "부도프: 얼른 삼촌께 갖다 드리고 집에 가서 쉬어야지.",
              .zhHant = "武多夫：趕緊給叔叔送去，然後回家休息。"}},
        },
    .steps = "1-10 24 11-23 25-35",
    .opening = {1, 2, 3},
    .ending = {.node = "s00_p01_3_2_over", .lines = {{4}, {5, Ink::Yellow}}},
};

template RoomClass describe<Iza2024>();

}  // namespace vaultlark::rooms
