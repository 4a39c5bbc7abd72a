// The journey home for the New Year.
#include "rooms/common/Room.h"

namespace vaultlark::rooms {

// Everything the room needs is known at compile time, so the class has no constructor and no state
// to set up beyond installing the sheet.
class ChunYun2024 : public RoomFrame<ChunYun2024> {
public:
    // This is only a declaration. The single definition follows the class, and a second one in
    // another source file would break the one-definition rule.
    static const RoomSheet kSheet;

    void setupStaticVars() override { install(*this, kSheet); }
};

// Constinit makes the compiler reject any initializer that would need code at start-up, so the
// sheet is ready before dynamic initialization in any translation unit and can be read without
// worrying about order. Const then keeps it from changing. All five story lines are used once: 1
// to 3 in opening, 4 and 5 in ending. Each line carries five languages, and a language left out
// would still compile, with that member at its default.
constinit const RoomSheet ChunYun2024::kSheet{
    .name = "ChunYun2024",
    .story =
        {
            {1,
             {.en =
                  "Uncle: Finally, the new year has come!I got a vacation, Vudov, so let's go back to hometown!",
              .zh = "叔叔：终于过年了！我放假了，武多夫，我们回老家吧！",
              .ja = "おじさん：いよいよお正月だ！休みが取れたから、ヴドフ、ふるさとに帰ろう！",
              .ko = "삼촌: 드디어 새해구나! 휴가를 받았으니 부도프, 고향에 가자!",
              .zhHant = "叔叔：終於過年了！我放假了，武多夫，我們回老家吧！"}},
            {2,
             {.en = "Vudov: Great! I want to see new year TV show with the whole family!",
              .zh = "武多夫：太好了！我想和全家人一起看春节晚会！",
              .ja = "ヴドフ：やった！家族みんなでお正月の番組を見たいな！",
              .ko = "부도프: 신난다! 온 가족이랑 설 특집 방송을 보고 싶어요!",
              .zhHant = "武多夫：太好了！我想和全家人一起看春節晚會！"}},
            {3,
             {.en =
                  "Uncle: Vudov, your passport will be checked when entering the country, so be careful not to lose it.",
              .zh = "叔叔：武多夫，入境时要检查护照，小心别弄丢了。",
              .ja = "おじさん：ヴドフ、入国のときにパスポートを見せるから、なくさないようにね。",
              .ko = "삼촌: 부도프, 입국할 때 여권을 검사하니까 잃어버리지 않게 조심하렴.",
              .zhHant = "叔叔：武多夫，入境時要檢查護照，小心別弄丟了。"}},
            {4,
             {.en = "Uncle: I found New Year's money hidden by my uncle!",
              .zh = "叔叔：我找到我叔叔藏起来的压岁钱了！",
              .ja = "おじさん：私のおじさんが隠したお年玉を見つけたぞ！",
              .ko = "삼촌: 우리 삼촌이 숨겨 둔 세뱃돈을 찾았다!",
              .zhHant = "叔叔：我找到我叔叔藏起來的壓歲錢了！"}},
            {5,
             {.en =
                  "Vudov&Uncle: May the New Year bring many good things and rich blessings to you and all those you love!",
              .zh = "武多夫和叔叔：愿新的一年给你和你所爱的人带来好事连连、福气满满！",
              .ja =
                  "ヴドフとおじさん：新しい年が、あなたと大切な人たちにたくさんの幸せを運んできますように！",
              .ko = "부도프와 삼촌: 새해에는 여러분과 사랑하는 모든 분께 좋은 일과 복이 가득하길 바랍니다!",
              .zhHant = "武多夫和叔叔：願新的一年給你和你所愛的人帶來好事連連、福氣滿滿！"}},
        },
    .steps = "1-43",
    .opening = {1, 2, 3},
    .ending = {.node = "s08_p04_2_over", .lines = {{4}, {5, Ink::Yellow}}},
};

template RoomClass describe<ChunYun2024>();

}  // namespace vaultlark::rooms
