// Looking after the neighbour's puppy.
#include "rooms/common/Room.h"

namespace vaultlark::rooms {

// Sets up a room in which two found items can be joined into a third. The pairing is plain data in
// kSheet, next to the story and the ending, and the class contains no code for it.
// setupStaticVars() passes the sheet to install(), which receives the room object as well.
class Dog : public RoomFrame<Dog> {
public:
    static const RoomSheet kSheet;

    void setupStaticVars() override { install(*this, kSheet); }
};

// The two key items are written as mirror images: key1 names key2 under "combine", key2 names
// key1, and both give s01_p01_1_4_newkey_i.png with the hints "answer_20" and "hint_20". Whichever
// of the two is looked up first, the result is the same. Changing the result or a hint in one
// entry alone would make it depend on that choice.
constinit const RoomSheet Dog::kSheet{
    .name = "Dog",
    .story =
        {
            {1,
             {.en = "Uncle: We're looking after the neighbour's puppy today.",
              .zh = "叔叔：今天我们要照看邻居家的小狗。",
              .ja = "おじさん：今日はお隣の子犬を預かるんだ。",
              .ko = "삼촌: 오늘은 이웃집 강아지를 돌보는 날이란다.",
              .zhHant = "叔叔：今天我們要照看鄰居家的小狗。"}},
            {2,
             {.en = "Vudov: She wants a walk, but I can't find her lead.",
              .zh = "武多夫：它想去散步，可我找不到牵引绳。",
              .ja = "ヴドフ：お散歩に行きたそうだけど、リードが見つからないよ。",
              .ko = "부도프: 산책하고 싶어 하는데 목줄이 안 보여요.",
              .zhHant = "武多夫：它想去散步，可我找不到牽引繩。"}},
            {3,
             {.en = "Uncle: She buries whatever she loves. Try thinking like a dog.",
              .zh = "叔叔：它喜欢什么就藏什么，试着像小狗一样想想。",
              .ja = "おじさん：好きな物は何でも隠す子だからね。犬の気持ちで考えてごらん。",
              .ko = "삼촌: 좋아하는 건 뭐든 묻어 두거든. 강아지처럼 생각해 보렴.",
              .zhHant = "叔叔：它喜歡什麼就藏什麼，試著像小狗一樣想想。"}},
            {4,
             {.en = "Vudov: One lead, two balls and a slipper. Walkies!",
              .zh = "武多夫：一根牵引绳、两个球，还有一只拖鞋。散步去喽！",
              .ja = "ヴドフ：リードにボールが二つ、それにスリッパ。さあ、お散歩だ！",
              .ko = "부도프: 목줄 하나, 공 두 개, 슬리퍼 한 짝. 산책 가자!",
              .zhHant = "武多夫：一根牽引繩、兩個球，還有一隻拖鞋。散步去嘍！"}},
            {5,
             {.en = "Uncle: So that's where my slipper went!",
              .zh = "叔叔：原来我的拖鞋在这儿！",
              .ja = "おじさん：私のスリッパはそこにあったのか！",
              .ko = "삼촌: 내 슬리퍼가 거기 있었구나!",
              .zhHant = "叔叔：原來我的拖鞋在這兒！"}},
        },
    .steps = "1-34",
    .items = R"({
        "s00_p01_1_1_key1_i.png":{
            "combine":["s01_p01_1_4_key2_i.png"],
            "combineItem":["s01_p01_1_4_newkey_i.png"],
            "hints":["answer_20","hint_20"]},
        "s01_p01_1_4_key2_i.png":{
            "combine":["s00_p01_1_1_key1_i.png"],
            "combineItem":["s01_p01_1_4_newkey_i.png"],
            "hints":["answer_20","hint_20"]}})",
    .opening = {1, 2, 3},
    .ending = {.node = "s04_p03_2_over", .lines = {{4}, {5, Ink::Yellow}}},
};

template RoomClass describe<Dog>();

}  // namespace vaultlark::rooms
