// A surprise for Mother's Day.
#include "rooms/common/Room.h"

namespace vaultlark::rooms {

// Provides a room as data: a table of translated lines, a step range, and the lists that place
// those lines at the beginning and the end. The lists refer to entries by number and not by
// position. Install receives the finished sheet from setupStaticVars, so the class keeps no other
// state.
class Mother2023 : public RoomFrame<Mother2023> {
public:
    static const RoomSheet kSheet;

    void setupStaticVars() override { install(*this, kSheet); }
};

// Story numbers run 1, 2, 4, 5, with no 3. Ending cites 4 and 5, which are the third and fourth
// rows; counted by position, 5 would lie past the end. Don't close the gap without changing the
// ending as well.
constinit const RoomSheet Mother2023::kSheet{
    .name = "Mother2023",
    .story =
        {
            {1,
             {.en = "Vudov: It's Mother's Day, and Mum won't be home until six.",
              .zh = "武多夫：今天是母亲节，妈妈六点才回家。",
              .ja = "ヴドフ：今日は母の日。お母さんは六時まで帰ってこないよ。",
              .ko = "부도프: 오늘은 어머니날인데, 엄마는 여섯 시에나 오세요.",
              .zhHant = "武多夫：今天是母親節，媽媽六點才回家。"}},
            {2,
             {.en = "Uncle: That's time enough for carnations, a card and a cake.",
              .zh = "叔叔：那足够准备康乃馨、贺卡和蛋糕了。",
              .ja = "おじさん：それならカーネーションもカードもケーキも間に合うな。",
              .ko = "삼촌: 그럼 카네이션과 카드, 케이크를 준비하기에 충분하겠구나.",
              .zhHant = "叔叔：那足夠準備康乃馨、賀卡和蛋糕了。"}},
            {4,
             {.en = "Vudov: Surprise! Thank you for everything, Mum!",
              .zh = "武多夫：惊喜！妈妈，谢谢你为我做的一切！",
              .ja = "ヴドフ：サプライズ！お母さん、いつもありがとう！",
              .ko = "부도프: 짜잔! 엄마, 늘 고마워요!",
              .zhHant = "武多夫：驚喜！媽媽，謝謝你為我做的一切！"}},
            {5,
             {.en = "Mum: It's beautiful. Come here, you've got flour on your nose.",
              .zh = "妈妈：真漂亮。过来，你鼻子上还沾着面粉呢。",
              .ja = "お母さん：なんてすてきなの。おいで、お鼻に粉がついてるわよ。",
              .ko = "엄마: 정말 예쁘구나. 이리 오렴, 코에 밀가루가 묻었네.",
              .zhHant = "媽媽：真漂亮。過來，你鼻子上還沾著麵粉呢。"}},
        },
    .steps = "1-30",
    .opening = {1, 2},
    .ending = {.node = "s02_p03_1_over", .lines = {{4}, {5, Ink::Yellow}}},
};

template RoomClass describe<Mother2023>();

}  // namespace vaultlark::rooms
