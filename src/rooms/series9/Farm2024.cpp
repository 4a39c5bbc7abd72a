// Uncle has hidden a treasure on the farm.
#include "rooms/common/Room.h"

namespace vaultlark::rooms {

// The class body would serve any sheet-only room; the name in the base argument has to be its own,
// or the base would be built for another room.
class Farm2024 : public RoomFrame<Farm2024, LastPosRoom> {
public:
    static const RoomSheet kSheet;

    void setupStaticVars() override { install(*this, kSheet); }
};

// Ending lists three lines, and ink belongs to each entry separately: 4 is default, 5 is yellow,
// and 6 is default again, so a colour does not carry over to the next line. The ending node
// s05_p03_1_gift_over and the popped name s05_p03_1_gift are separate strings that share a
// beginning; renaming one does not update the other. The three pop entries are independent of each
// other, so one can be added or removed alone. A comma after the last one would be invalid JSON,
// yet it would still compile.
constinit const RoomSheet Farm2024::kSheet{
    .name = "Farm2024",
    .story =
        {
            {1,
             {.en = "Vudov: Summer is here. It's really hot.",
              .zh = "武多夫：夏天到了，真热啊。",
              .ja = "ヴドフ：夏が来たね。本当に暑いよ。",
              .ko = "부도프: 여름이 왔어요. 정말 더워요.",
              .zhHant = "武多夫：夏天到了，真熱啊。"}},
            {2,
             {.en = "Uncle: Then let's take advantage of the cool morning weather and get some work done!",
              .zh = "叔叔：那就趁早上凉快，先干点活吧！",
              .ja = "おじさん：じゃあ朝の涼しいうちに、ひと仕事しよう！",
              .ko = "삼촌: 그럼 선선한 아침에 일을 좀 해 두자!",
              .zhHant = "叔叔：那就趁早上涼快，先幹點活吧！"}},
            {3,
             {.en =
                  "Uncle: By the way,i've hidden a treasure on the farm. If you work hard, you might find it.",
              .zh = "叔叔：对了，我在农场里藏了一件宝物，好好干活说不定就能找到。",
              .ja =
                  "おじさん：そうそう、農場に宝物を隠しておいたんだ。がんばって働けば見つかるかもしれないよ。",
              .ko = "삼촌: 참, 농장에 보물을 숨겨 뒀단다. 열심히 일하면 찾을지도 몰라.",
              .zhHant = "叔叔：對了，我在農場裡藏了一件寶物，好好幹活說不定就能找到。"}},
            {4,
             {.en = "Vudov: Uncle,Look! There's a plane ticket here!",
              .zh = "武多夫：叔叔，你看！这里有张机票！",
              .ja = "ヴドフ：おじさん、見て！飛行機のチケットがあるよ！",
              .ko = "부도프: 삼촌, 보세요! 여기 비행기 표가 있어요!",
              .zhHant = "武多夫：叔叔，你看！這裡有張機票！"}},
            {5,
             {.en =
                  "Uncle: That's right. This is the treasure I hid. This summer vacation, I'm planning to take you to Las Vegas.",
              .zh = "叔叔：没错，这就是我藏的宝物。今年暑假我打算带你去拉斯维加斯。",
              .ja =
                  "おじさん：そう、それが隠しておいた宝物だよ。この夏休みはラスベガスに連れていくつもりなんだ。",
              .ko =
                  "삼촌: 그래, 그게 내가 숨긴 보물이란다. 이번 여름 방학엔 너를 라스베이거스에 데려갈 생각이야.",
              .zhHant = "叔叔：沒錯，這就是我藏的寶物。今年暑假我打算帶你去拉斯維加斯。"}},
            {6,
             {.en = "Vudov: Yay!  Las Vegas, here I come!",
              .zh = "武多夫：耶！拉斯维加斯，我来啦！",
              .ja = "ヴドフ：やったあ！ラスベガス、待っててね！",
              .ko = "부도프: 야호! 라스베이거스야, 내가 간다!",
              .zhHant = "武多夫：耶！拉斯維加斯，我來啦！"}},
        },
    .steps = "1-41",
    .items = R"({
        "s05_p03_1_gift_i.png":{"pop":["s05_p03_1_gift"]},
        "s01_p01_2_1_apple_i.png":{"pop":["s01_p01_2_1_apple"]},
        "s04_p01_1_bottle_i.png":{"pop":["s04_p01_1_bottle"]}})",
    .opening = {1, 2, 3},
    .ending = {.node = "s05_p03_1_gift_over", .lines = {{4}, {5, Ink::Yellow}, {6}}},
};

// Turns the template into real code for Farm2024, which also makes errors in its body for this
// room show up when this file is built.
template RoomClass describe<Farm2024>();

}  // namespace vaultlark::rooms
