// Matcha under the cherry blossoms.
#include "rooms/common/Room.h"
#include "rooms/games/MemoryPairs.h"

namespace vaultlark::rooms {

// Defines a room whose sheet also brings in a mini-game and a text tied to one scene. The data is
// fixed in kSheet, and setupStaticVars() is the one method, passing the sheet to install() for
// this object. MemoryPairs enters only as a template argument inside the sheet, so the class needs
// no code of its own for it.
class TeaRoom : public RoomFrame<TeaRoom> {
public:
    static const RoomSheet kSheet;

    void setupStaticVars() override { install(*this, kSheet); }
};

constinit const RoomSheet TeaRoom::kSheet{
    .name = "TeaRoom",
    .story =
        {
            {1,
             {.en = "Vudov: The cherry blossoms in the garden are in full bloom.",
              .zh = "武多夫：庭院里的樱花盛开了。",
              .ja = "ヴドフ：お庭の桜が満開だよ。",
              .ko = "부도프: 정원에 벚꽃이 활짝 폈어요.",
              .zhHant = "武多夫：庭院裡的櫻花盛開了。"}},
            {2,
             {.en = "Uncle: Let's enjoy the cherry blossoms while drinking tea!",
              .zh = "叔叔：我们一边喝茶一边赏樱吧！",
              .ja = "おじさん：お茶を飲みながらお花見をしよう！",
              .ko = "삼촌: 차를 마시면서 벚꽃을 구경하자!",
              .zhHant = "叔叔：我們一邊喝茶一邊賞櫻吧！"}},
            {3,
             {.en = "Vudov: Yes, I want to drink matcha!",
              .zh = "武多夫：好呀，我想喝抹茶！",
              .ja = "ヴドフ：うん、抹茶が飲みたい！",
              .ko = "부도프: 네, 말차가 마시고 싶어요!",
              .zhHant = "武多夫：好呀，我想喝抹茶！"}},
            {4,
             {.en = "Vudov: Drinking tea while admiring the cherry blossoms is really pleasant!",
              .zh = "武多夫：一边赏樱一边喝茶，真惬意！",
              .ja = "ヴドフ：桜を見ながらのお茶って、気持ちいいね！",
              .ko = "부도프: 벚꽃을 보며 차를 마시니 정말 좋아요!",
              .zhHant = "武多夫：一邊賞櫻一邊喝茶，真愜意！"}},
            {5,
             {.en = "Uncle: When you grow up, we can enjoy cherry blossoms while drinking sake.",
              .zh = "叔叔：等你长大了，我们就能一边喝清酒一边赏樱了。",
              .ja = "おじさん：大人になったら、お酒を飲みながらお花見をしようね。",
              .ko = "삼촌: 네가 어른이 되면 사케를 마시며 벚꽃을 즐길 수 있겠구나.",
              .zhHant = "叔叔：等你長大了，我們就能一邊喝清酒一邊賞櫻了。"}},
            {6,
             {.en = "It was still raining outside.",
              .zh = "外面还在下雨。",
              .ja = "外はまだ雨が降っている。",
              .ko = "밖에는 아직 비가 내리고 있었다.",
              .zhHant = "外面還在下雨。"}},
        },
    .steps = "1-36",
    .texts =
        {{"answer_28",
          {.en =
               "Rules:Choose two cards and turns them face up. If they are of the same pattern then play again. If they are not of the same pattern they are turned face down again.",
           .zh = "规则：选两张牌翻开。图案相同就继续翻，图案不同则两张牌会重新盖上。",
           .ja =
               "ルール：カードを2枚選んでめくります。同じ絵柄なら続けてめくれます。違う絵柄なら裏向きに戻ります。",
           .ko =
               "규칙: 카드 두 장을 골라 뒤집습니다. 같은 그림이면 계속하고, 다른 그림이면 다시 엎어 놓습니다.",
           .zhHant = "規則：選兩張牌翻開。圖案相同就繼續翻，圖案不同則兩張牌會重新蓋上。"}}},
    .opening = {1, 2, 3},
    .textCases = {{"s04", "s04_hint", 6}},
    .ending = {.node = "s02_p05_1_over", .lines = {{4}, {5, Ink::Yellow}}},
    .games = {game<MemoryPairs>("s01_p02_1")},
};

// Nothing in this file calls describe(), so without this line the compiler would emit no code for
// it here.
template RoomClass describe<TeaRoom>();

}  // namespace vaultlark::rooms
