// The Vikings need Thor's weapon and helmet against the Kraken.
#include "rooms/common/Room.h"

namespace vaultlark::rooms {

// Holds a room's whole content in one constant sheet and leaves the behaviour to the base class.
// setupStaticVars joins the two by calling install with the room and the sheet. Story text is kept
// once per language under an id, and the opening and the ending list ids instead of repeating
// text.
class Viking2024 : public RoomFrame<Viking2024, LastPosRoom> {
public:
    static const RoomSheet kSheet;

    void setupStaticVars() override { install(*this, kSheet); }
};

// constinit makes the compiler reject a value that needs work at run time, so the sheet is
// complete before any constructor of a static object runs. Ids 1 to 3 are used by the opening; the
// ending uses 4 in the default ink and 5 in yellow. There is no item table, so items keeps its
// default.
constinit const RoomSheet Viking2024::kSheet{
    .name = "Viking2024",
    .story =
        {
            {1,
             {.en = "Vudov: That's crazy! Monster Kraken is approaching the sea!",
              .zh = "武多夫：不得了！海怪克拉肯正在逼近这片海域！",
              .ja = "ヴドフ：大変だ！怪物クラーケンが海に迫ってる！",
              .ko = "부도프: 큰일이에요! 괴물 크라켄이 바다로 다가오고 있어요!",
              .zhHant = "武多夫：不得了！海怪克拉肯正在逼近這片海域！"}},
            {2,
             {.en =
                  "Uncle: Viking brave men are oppressed by Kraken! We have to rely on the power of Thor, the god of thunder...",
              .zh = "叔叔：维京勇士们被克拉肯压制住了！只能借助雷神托尔的力量了……",
              .ja =
                  "おじさん：バイキングの勇者たちがクラーケンに押されている！雷神トールの力を借りるしかない……",
              .ko = "삼촌: 바이킹 용사들이 크라켄에게 밀리고 있어! 천둥의 신 토르의 힘을 빌려야 해……",
              .zhHant = "叔叔：維京勇士們被克拉肯壓制住了！只能藉助雷神托爾的力量了……"}},
            {3,
             {.en = "Vudov: Leave it to me! I will go find Thor's weapon and helmet!",
              .zh = "武多夫：交给我吧！我去找托尔的武器和头盔！",
              .ja = "ヴドフ：任せて！トールの武器と兜を探してくる！",
              .ko = "부도프: 저한테 맡기세요! 토르의 무기와 투구를 찾아올게요!",
              .zhHant = "武多夫：交給我吧！我去找托爾的武器和頭盔！"}},
            {4,
             {.en = "Uncle: Yes! Thor got rid of Kraken by lightning!",
              .zh = "叔叔：太好了！托尔用闪电除掉了克拉肯！",
              .ja = "おじさん：やったぞ！トールが雷でクラーケンを退治した！",
              .ko = "삼촌: 됐다! 토르가 번개로 크라켄을 물리쳤어!",
              .zhHant = "叔叔：太好了！托爾用閃電除掉了克拉肯！"}},
            {5,
             {.en = "Vudov: Look! That's not all! We also found Kraken's treasure!",
              .zh = "武多夫：看！还不止呢！我们还找到了克拉肯的宝藏！",
              .ja = "ヴドフ：見て！それだけじゃないよ！クラーケンの宝物も見つけた！",
              .ko = "부도프: 보세요! 그게 다가 아니에요! 크라켄의 보물도 찾았어요!",
              .zhHant = "武多夫：看！還不止呢！我們還找到了克拉肯的寶藏！"}},
        },
    .steps = "1-36",
    .opening = {1, 2, 3},
    .ending = {.node = "s04_p03_over", .lines = {{4}, {5, Ink::Yellow}}},
};

template RoomClass describe<Viking2024>();

}  // namespace vaultlark::rooms
