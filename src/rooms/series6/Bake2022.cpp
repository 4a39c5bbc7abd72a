// No rainbow cake until the baker has his tools back.
#include "rooms/common/Room.h"

namespace vaultlark::rooms {

// This room needs neither item rules nor games nor extra texts, so its sheet is among the shorter
// ones and the class has nothing to add to it.
class Bake2022 : public RoomFrame<Bake2022> {
public:
    static const RoomSheet kSheet;

    // The override passes the shared sheet by name, so each object of the class is set up from the
    // same data.
    void setupStaticVars() override { install(*this, kSheet); }
};

// Three suffixed steps, 13_1, 30_1 and 33_1, sit between the plain ranges. With the ranges read as
// inclusive, that makes 37 plus 3, or 40 steps. The fields not named here, such as items and
// texts, take their defaults. Designated initializers must follow the order in which RoomSheet
// declares its members, so a new field has to go in its proper place.
constinit const RoomSheet Bake2022::kSheet{
    .name = "Bake2022",
    .story =
        {
            {1,
             {.en = "Vudov: I want to eat the signature rainbow cake of this store for a long time!",
              .zh = "武多夫：我早就想吃这家店的招牌彩虹蛋糕了！",
              .ja = "ヴドフ：このお店の名物のレインボーケーキ、ずっと食べたかったんだ！",
              .ko = "부도프: 이 가게의 대표 메뉴인 무지개 케이크를 오래전부터 먹고 싶었어요!",
              .zhHant = "武多夫：我早就想吃這家店的招牌彩虹蛋糕了！"}},
            {2,
             {.en = "Vudov: Huh? The cake making kit seems to be missing.",
              .zh = "武多夫：咦？做蛋糕的工具好像不见了。",
              .ja = "ヴドフ：あれ？ケーキ作りの道具がなくなったみたい。",
              .ko = "부도프: 어? 케이크 만드는 도구가 없어진 것 같아요.",
              .zhHant = "武多夫：咦？做蛋糕的工具好像不見了。"}},
            {3,
             {.en = "Uncle: Let's help the baker to find it!",
              .zh = "叔叔：我们帮蛋糕师傅找找吧！",
              .ja = "おじさん：ケーキ屋さんと一緒に探してあげよう！",
              .ko = "삼촌: 제빵사를 도와 찾아보자!",
              .zhHant = "叔叔：我們幫蛋糕師傅找找吧！"}},
            {4,
             {.en = "Vudov: I can finally eat a delicious rainbow cake!",
              .zh = "武多夫：终于能吃到美味的彩虹蛋糕了！",
              .ja = "ヴドフ：やっとおいしいレインボーケーキが食べられる！",
              .ko = "부도프: 드디어 맛있는 무지개 케이크를 먹을 수 있어요!",
              .zhHant = "武多夫：終於能吃到美味的彩虹蛋糕了！"}},
            {5,
             {.en = "Uncle: Enjoy the cake.",
              .zh = "叔叔：好好享用蛋糕吧。",
              .ja = "おじさん：ゆっくり召し上がれ。",
              .ko = "삼촌: 맛있게 먹으렴.",
              .zhHant = "叔叔：好好享用蛋糕吧。"}},
        },
    .labels = {{"4-5", "结束语"}},
    .steps = "1-13 13_1 14-30 30_1 31-33 33_1 34-37",
    .opening = {1, 2, 3},
    .ending = {.node = "s05_p03_1_over", .lines = {{4}, {5, Ink::Yellow}}},
};

// The argument is the class, not the text in the sheet's name field; the two are kept equal by
// hand.
template RoomClass describe<Bake2022>();

}  // namespace vaultlark::rooms
