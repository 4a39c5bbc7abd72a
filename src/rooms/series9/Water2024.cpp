// The water park's golden beach ball is missing.
#include "rooms/common/Room.h"

namespace vaultlark::rooms {

// Gives a room its story, steps and one item combination as constant data. setupStaticVars
// installs the sheet on the room, and the class adds nothing else. The opening and the ending find
// their text by story id, while the combination links its two items by image name.
class Water2024 : public RoomFrame<Water2024, LastPosRoom> {
public:
    static const RoomSheet kSheet;

    void setupStaticVars() override { install(*this, kSheet); }
};

// The water gun and its bullets each name the other, and both entries lead to
// s03_p01_4_newwatergun_i.png and the hints numbered 14. An edit to one entry has to be repeated
// in the other to keep the pair symmetric. The table is a raw string, so its quotes need no
// escapes, but the compiler does not check the JSON inside.
constinit const RoomSheet Water2024::kSheet{
    .name = "Water2024",
    .story =
        {
            {1,
             {.en = "Vudov: It's been a while since we last came to the water park.",
              .zh = "武多夫：好久没来水上乐园了。",
              .ja = "ヴドフ：ウォーターパークに来るのは久しぶりだね。",
              .ko = "부도프: 워터파크에 오랜만에 왔네요.",
              .zhHant = "武多夫：好久沒來水上樂園了。"}},
            {2,
             {.en =
                  "Uncle: I heard that the golden beach ball at the park's golden beach ball exhibit is missing.",
              .zh = "叔叔：听说园里金色沙滩球展上的那个金色沙滩球不见了。",
              .ja = "おじさん：園内の展示から、金のビーチボールがなくなったそうだよ。",
              .ko = "삼촌: 공원 전시회에 있던 황금 비치볼이 없어졌다는구나.",
              .zhHant = "叔叔：聽說園裡金色沙灘球展上的那個金色沙灘球不見了。"}},
            {3,
             {.en = "Vudov: Leave finding things to me, Detective Vudov!",
              .zh = "武多夫：找东西就交给我武多夫侦探吧！",
              .ja = "ヴドフ：探し物なら、この名探偵ヴドフにお任せ！",
              .ko = "부도프: 물건 찾기는 이 부도프 탐정에게 맡기세요!",
              .zhHant = "武多夫：找東西就交給我武多夫偵探吧！"}},
            {4,
             {.en = "Vudov: Ah, I found it.",
              .zh = "武多夫：啊，我找到了。",
              .ja = "ヴドフ：あ、見つけた。",
              .ko = "부도프: 아, 찾았어요.",
              .zhHant = "武多夫：啊，我找到了。"}},
            {5,
             {.en = "Uncle: As expected of you. Now, let's have some fun!",
              .zh = "叔叔：不愧是你。现在去痛快地玩吧！",
              .ja = "おじさん：さすがだね。さあ、思いきり遊ぼう！",
              .ko = "삼촌: 역시 너로구나. 이제 신나게 놀자!",
              .zhHant = "叔叔：不愧是你。現在去痛快地玩吧！"}},
        },
    .steps = "1-34",
    .items = R"({
        "s03_p01_4_watergun_i.png":{
            "combine":["s02_p01_2_watergunbullets_i.png"],
            "combineItem":["s03_p01_4_newwatergun_i.png"],
            "hints":["answer_14","hint_14"]},
        "s02_p01_2_watergunbullets_i.png":{
            "combine":["s03_p01_4_watergun_i.png"],
            "combineItem":["s03_p01_4_newwatergun_i.png"],
            "hints":["answer_14","hint_14"]}})",
    .opening = {1, 2, 3},
    .ending = {.node = "s05_p02_3_over", .lines = {{4}, {5, Ink::Yellow}}},
};

template RoomClass describe<Water2024>();

}  // namespace vaultlark::rooms
