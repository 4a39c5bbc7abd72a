// A customer is waiting, and the manager can't be found.
#include "rooms/common/Room.h"

namespace vaultlark::rooms {

class Makeup2024 : public RoomFrame<Makeup2024, LastPosRoom> {
public:
    static const RoomSheet kSheet;

    // install receives the concrete room through *this, along with the sheet that belongs to its
    // class.
    void setupStaticVars() override { install(*this, kSheet); }
};

constinit const RoomSheet Makeup2024::kSheet{
    .name = "Makeup2024",
    .story =
        {
            {1,
             {.en = "Vudov: Welcome! We've got a customer, Manager!",
              .zh = "武多夫：欢迎光临！店长，来客人了！",
              .ja = "ヴドフ：いらっしゃいませ！店長、お客さまですよ！",
              .ko = "부도프: 어서 오세요! 점장님, 손님 오셨어요!",
              .zhHant = "武多夫：歡迎光臨！店長，來客人了！"}},
            {2,
             {.en = "Vudov: Where could the Manager be?",
              .zh = "武多夫：店长会在哪儿呢？",
              .ja = "ヴドフ：店長はどこにいるんだろう？",
              .ko = "부도프: 점장님은 어디 계실까?",
              .zhHant = "武多夫：店長會在哪兒呢？"}},
            {3,
             {.en = "Manager: Whew, thanks for your help just now.",
              .zh = "店长：呼，刚才多谢你帮忙。",
              .ja = "店長：ふう、さっきは助かったよ。",
              .ko = "점장: 휴, 방금 도와줘서 고마워요.",
              .zhHant = "店長：呼，剛才多謝你幫忙。"}},
            {4,
             {.en = "Vudov: Hehe, it's nothing.",
              .zh = "武多夫：嘿嘿，小事一桩。",
              .ja = "ヴドフ：えへへ、どういたしまして。",
              .ko = "부도프: 헤헤, 별것 아니에요.",
              .zhHant = "武多夫：嘿嘿，小事一樁。"}},
        },
    .steps = "1-31",
    .opening = {1, 2},
    .ending = {.node = "s03_p01_2_over", .lines = {{3}, {4, Ink::Yellow}}},
};

template RoomClass describe<Makeup2024>();

}  // namespace vaultlark::rooms
