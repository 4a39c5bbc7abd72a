// Christmas Eve: a tree to trim.
#include "rooms/common/Room.h"

namespace vaultlark::rooms {

class Hohoho3 : public RoomFrame<Hohoho3> {
public:
    static const RoomSheet kSheet;

    // Reads only static data, so it depends on no other member having been set first.
    void setupStaticVars() override { install(*this, kSheet); }
};

constinit const RoomSheet Hohoho3::kSheet{
    .name = "Hohoho3",
    .story =
        {
            {1,
             {.en = "Vudov: Santa is coming tonight!",
              .zh = "武多夫：今晚圣诞老人要来！",
              .ja = "ヴドフ：今夜はサンタさんが来るよ！",
              .ko = "부도프: 오늘 밤 산타 할아버지가 와요!",
              .zhHant = "武多夫：今晚聖誕老人要來！"}},
            {2,
             {.en = "Uncle: But our tree is still bare.",
              .zh = "叔叔：可我们的圣诞树还光秃秃的。",
              .ja = "おじさん：でもツリーの飾りがまだだね。",
              .ko = "삼촌: 그런데 트리가 아직 휑하구나.",
              .zhHant = "叔叔：可我們的聖誕樹還光禿禿的。"}},
            {3,
             {.en = "Vudov: I'll find the decorations.",
              .zh = "武多夫：我去找装饰品。",
              .ja = "ヴドフ：ぼくが飾りを探してくる。",
              .ko = "부도프: 제가 장식을 찾아올게요.",
              .zhHant = "武多夫：我去找裝飾品。"}},
            {4,
             {.en = "Vudov: A Christmas tree needs a star on top.",
              .zh = "武多夫：圣诞树顶上得有颗星星。",
              .ja = "ヴドフ：ツリーのてっぺんには星がなくちゃ。",
              .ko = "부도프: 트리 꼭대기에는 별이 있어야죠.",
              .zhHant = "武多夫：聖誕樹頂上得有顆星星。"}},
            {5,
             {.en = "Uncle: Santa will see this one from miles away.",
              .zh = "叔叔：圣诞老人老远就能看见它。",
              .ja = "おじさん：これならサンタさんも遠くから見つけられるね。",
              .ko = "삼촌: 산타가 멀리서도 알아보겠구나.",
              .zhHant = "叔叔：聖誕老人老遠就能看見它。"}},
            {6,
             {.en = "Vudov: Merry Christmas, Uncle!",
              .zh = "武多夫：叔叔，圣诞快乐！",
              .ja = "ヴドフ：メリークリスマス、おじさん！",
              .ko = "부도프: 메리 크리스마스, 삼촌!",
              .zhHant = "武多夫：叔叔，聖誕快樂！"}},
        },
    .labels = {{"1-3", "开场语"}, {"4-6", "结束语"}},
    .steps = "1-41",
    .pictures = {.hints = kNoStep},
    .items = "",
    .opening = {1, 2, 3},
    .textCases = {{"s00_p01", "s00_p01_hint", 4}},
    .ending = {.node = "s00_p01_over", .lines = {{4}, {5, Ink::Yellow}, {6}}, .form = EndingForm::Animated},
};

// Names the class as a template argument, so it has to be changed along with the class name.
template RoomClass describe<Hohoho3>();

}  // namespace vaultlark::rooms
