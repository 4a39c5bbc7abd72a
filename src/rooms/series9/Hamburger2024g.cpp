// Closing time at the burger shop.
#include "rooms/common/Room.h"
#include "rooms/games/BurgerStacking.h"

namespace vaultlark::rooms {

// No second argument is given to RoomFrame here, so code that needs a LastPosRoom can't count on
// this room being one.
class Hamburger2024g : public RoomFrame<Hamburger2024g> {
public:
    static const RoomSheet kSheet;

    void setupStaticVars() override { install(*this, kSheet); }
};

// Story ids are keys, not positions: the list has four entries but skips 3, and the ending asks
// for 4 and 5. Closing the gap would mean changing the ending too. The stacking game is tied to
// "s04_p01" as data, with no override in the class; because the sheet is constinit,
// game<BurgerStacking>() has to be computable at compile time.
constinit const RoomSheet Hamburger2024g::kSheet{
    .name = "Hamburger2024g",
    .story =
        {
            {1,
             {.en = "Vudov: I'm so tired, finally done with work.",
              .zh = "武多夫：好累啊，终于下班了。",
              .ja = "ヴドフ：疲れたあ、やっと仕事が終わった。",
              .ko = "부도프: 너무 피곤해요, 드디어 일이 끝났어요.",
              .zhHant = "武多夫：好累啊，終於下班了。"}},
            {2,
             {.en = "Vudov:Huh, where's my attendance card?",
              .zh = "武多夫：咦，我的考勤卡呢？",
              .ja = "ヴドフ：あれ、タイムカードはどこ？",
              .ko = "부도프: 어, 제 출근 카드가 어디 갔죠?",
              .zhHant = "武多夫：咦，我的考勤卡呢？"}},
            {4,
             {.en = "Vudov:Ah, found it!",
              .zh = "武多夫：啊，找到了！",
              .ja = "ヴドフ：あ、あった！",
              .ko = "부도프: 아, 찾았어요!",
              .zhHant = "武多夫：啊，找到了！"}},
            {5,
             {.en = "Uncle:Alright, then let's clock out and go home.",
              .zh = "叔叔：好，那我们打卡回家吧。",
              .ja = "おじさん：よし、じゃあタイムカードを押して帰ろう。",
              .ko = "삼촌: 좋아, 그럼 퇴근 카드를 찍고 집에 가자.",
              .zhHant = "叔叔：好，那我們打卡回家吧。"}},
        },
    .steps = "1-32",
    .opening = {1, 2},
    .ending = {.node = "s02_p04_1_over", .lines = {{4}, {5, Ink::Yellow}}},
    .games = {game<BurgerStacking>("s04_p01")},
};

template RoomClass describe<Hamburger2024g>();

}  // namespace vaultlark::rooms
