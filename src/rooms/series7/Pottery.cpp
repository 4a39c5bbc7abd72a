// Making a new teacup for Uncle.
#include "rooms/common/Room.h"

namespace vaultlark::rooms {

// Describes a room that includes a rule for combining two items. Dialogue, steps and the rule are
// constant data, and setupStaticVars gives them to install along with the room object. The script
// is weighted towards the start: four of its six lines belong to the opening and two to the
// ending.
class Pottery : public RoomFrame<Pottery> {
public:
    static const RoomSheet kSheet;

    void setupStaticVars() override { install(*this, kSheet); }
};

// The combination is written twice, once under each item. The magnetite entry lists the wool, the
// wool entry lists the magnetite, and both give s02_p01_1_magnetitee_i.png and the hints answer_30
// and hint_30. Change one side and the other must follow, or the result would depend on which
// entry is read. The result's name has a double e and a different prefix from the ingredient, so
// copy the names exactly.
constinit const RoomSheet Pottery::kSheet{
    .name = "Pottery",
    .story =
        {
            {1,
             {.en = "Vudov: Uncle, I'm sorry. I dropped your favourite teacup.",
              .zh = "武多夫：叔叔，对不起，我把你最喜欢的茶杯摔了。",
              .ja = "ヴドフ：おじさん、ごめんなさい。お気に入りの湯のみを落としちゃった。",
              .ko = "부도프: 삼촌, 죄송해요. 아끼시는 찻잔을 떨어뜨렸어요.",
              .zhHant = "武多夫：叔叔，對不起，我把你最喜歡的茶杯摔了。"}},
            {2,
             {.en = "Uncle: Never mind. That's why I've brought you to the pottery.",
              .zh = "叔叔：没关系，所以我才带你来陶艺坊呀。",
              .ja = "おじさん：いいんだよ。だから陶芸工房に連れてきたんだ。",
              .ko = "삼촌: 괜찮다. 그래서 도자기 공방에 데려온 거란다.",
              .zhHant = "叔叔：沒關係，所以我才帶你來陶藝坊呀。"}},
            {3,
             {.en = "Vudov: You mean that we can make a new one?",
              .zh = "武多夫：你是说，我们可以做一个新的？",
              .ja = "ヴドフ：新しいのを作れるってこと？",
              .ko = "부도프: 새로 만들 수 있다는 거예요?",
              .zhHant = "武多夫：你是說，我們可以做一個新的？"}},
            {4,
             {.en = "Uncle: If we can find some clay, turn the wheel and light the kiln.",
              .zh = "叔叔：只要找到陶土，转起拉坯机，再把窑点着就行。",
              .ja = "おじさん：粘土を見つけて、ろくろを回して、窯に火を入れればね。",
              .ko = "삼촌: 흙을 찾고, 물레를 돌리고, 가마에 불을 지피면 되지.",
              .zhHant = "叔叔：只要找到陶土，轉起拉坯機，再把窯點著就行。"}},
            {5,
             {.en = "Vudov: It's out of the kiln! It's a little lopsided, though.",
              .zh = "武多夫：出窑啦！就是有点歪。",
              .ja = "ヴドフ：焼き上がったよ！ちょっとゆがんじゃったけど。",
              .ko = "부도프: 가마에서 꺼냈어요! 조금 삐뚤어지긴 했지만요.",
              .zhHant = "武多夫：出窯啦！就是有點歪。"}},
            {6,
             {.en = "Uncle: It fits my hand exactly. I have a new favourite.",
              .zh = "叔叔：握着正合手，这就是我最喜欢的茶杯了。",
              .ja = "おじさん：手にぴったりだ。新しいお気に入りができたよ。",
              .ko = "삼촌: 내 손에 딱 맞는구나. 이제 이게 제일 아끼는 잔이다.",
              .zhHant = "叔叔：握著正合手，這就是我最喜歡的茶杯了。"}},
        },
    .steps = "1-40",
    .items = R"({
        "s03_p01_1_magnetite_i.png":{
            "combine":["s02_p01_1_wool_i.png"],
            "combineItem":["s02_p01_1_magnetitee_i.png"],
            "hints":["answer_30","hint_30"]},
        "s02_p01_1_wool_i.png":{
            "combine":["s03_p01_1_magnetite_i.png"],
            "combineItem":["s02_p01_1_magnetitee_i.png"],
            "hints":["answer_30","hint_30"]}})",
    .opening = {1, 2, 3, 4},
    .ending = {.node = "s03_p02_3_over", .lines = {{5}, {6, Ink::Yellow}}},
};

// Explicit instantiation places the code of describe for this class in this translation unit.
template RoomClass describe<Pottery>();

}  // namespace vaultlark::rooms
