// Getting ready for Valentine's Day.
#include "rooms/common/Room.h"

namespace vaultlark::rooms {

// RoomFrame is given this class alone, without LastPosRoom as a second argument.
class Love2024 : public RoomFrame<Love2024> {
public:
    static const RoomSheet kSheet;

    void setupStaticVars() override { install(*this, kSheet); }
};

constinit const RoomSheet Love2024::kSheet{
    .name = "Love2024",
    .story =
        {
            {1,
             {.en = "Vudov: Today is February 14th, Valentine's Day.",
              .zh = "武多夫：今天是2月14日，情人节。",
              .ja = "ヴドフ：今日は2月14日、バレンタインデーだ。",
              .ko = "부도프: 오늘은 2월 14일, 밸런타인데이야.",
              .zhHant = "武多夫：今天是2月14日，情人節。"}},
            {2,
             {.en = "Vudov:  If I don't hurry up and prepare, I won't make it in time.",
              .zh = "武多夫：再不赶紧准备就来不及了。",
              .ja = "ヴドフ：急いで準備しないと間に合わないぞ。",
              .ko = "부도프: 서둘러 준비하지 않으면 늦겠어.",
              .zhHant = "武多夫：再不趕緊準備就來不及了。"}},
            {3,
             {.en = "Vudov: Alright, everything is ready.",
              .zh = "武多夫：好，一切都准备好了。",
              .ja = "ヴドフ：よし、準備は全部できた。",
              .ko = "부도프: 좋아, 준비는 다 됐어.",
              .zhHant = "武多夫：好，一切都準備好了。"}},
            {4,
             {.en = "Vudov:Today, I must succeed in confessing!",
              .zh = "武多夫：今天一定要告白成功！",
              .ja = "ヴドフ：今日こそ告白を成功させるぞ！",
              .ko = "부도프: 오늘은 꼭 고백에 성공할 거야!",
              .zhHant = "武多夫：今天一定要告白成功！"}},
        },
    .steps = "1-35",
    .opening = {1, 2},
    .ending = {.node = "s04_p06_over", .lines = {{3}, {4, Ink::Yellow}}},
};

template RoomClass describe<Love2024>();

}  // namespace vaultlark::rooms
