// An aquarium where the sea god wants his trident back.
#include "rooms/common/Room.h"

namespace vaultlark::rooms {

// Uses RoomFrame with a single argument, which leaves its remaining template parameters at their
// defaults.
class Aqua2024 : public RoomFrame<Aqua2024> {
public:
    static const RoomSheet kSheet;

    // The override keyword makes the build fail if the signature in the base changes, where
    // otherwise this would quietly become an unrelated method and the sheet would not be installed
    // through it.
    void setupStaticVars() override { install(*this, kSheet); }
};

// Six story lines split evenly: opening takes 1 to 3, ending takes 4, 5 and 6. Ink is set on the
// ending entry and not on the story line, so only 6 is yellow here, and the same line could be
// listed elsewhere in another colour. Items is omitted, so this room declares no combine or pop
// rules. Deleting a story line means removing its number from these lists by hand.
constinit const RoomSheet Aqua2024::kSheet{
    .name = "Aqua2024",
    .story =
        {
            {1,
             {.en = "Vudov: Uncle, I heard that mermaids will appear in this aquarium.",
              .zh = "武多夫：叔叔，听说这个水族馆里会出现美人鱼。",
              .ja = "ヴドフ：おじさん、この水族館には人魚が出るんだって。",
              .ko = "부도프: 삼촌, 이 수족관에 인어가 나온대요.",
              .zhHant = "武多夫：叔叔，聽說這個水族館裡會出現美人魚。"}},
            {2,
             {.en = "Vudov: I wish I could marry her home.",
              .zh = "武多夫：真想把她娶回家。",
              .ja = "ヴドフ：お嫁さんにできたらいいなあ。",
              .ko = "부도프: 인어랑 결혼하면 좋겠어요.",
              .zhHant = "武多夫：真想把她娶回家。"}},
            {3,
             {.en = "Uncle: Don't fantasize. Get to work!",
              .zh = "叔叔：别做梦了，快干活！",
              .ja = "おじさん：夢みたいなことを言ってないで、仕事だよ！",
              .ko = "삼촌: 꿈 깨고 어서 일하렴!",
              .zhHant = "叔叔：別做夢了，快幹活！"}},
            {4,
             {.en = "Poseidon: Thank you for helping me get Trident back.",
              .zh = "波塞冬：谢谢你帮我找回三叉戟。",
              .ja = "ポセイドン：三叉の矛を取り戻してくれて感謝する。",
              .ko = "포세이돈: 삼지창을 되찾아 줘서 고맙다.",
              .zhHant = "波塞冬：謝謝你幫我找回三叉戟。"}},
            {5,
             {.en = "Poseidon: As a thank you, I will betrothed my daughter to you.",
              .zh = "波塞冬：作为谢礼，我把女儿许配给你。",
              .ja = "ポセイドン：礼として、わが娘をそなたの許嫁にしよう。",
              .ko = "포세이돈: 보답으로 내 딸을 너와 약혼시키마.",
              .zhHant = "波塞冬：作為謝禮，我把女兒許配給你。"}},
            {6,
             {.en = "Vudov:Ah ah ah, don't come here!",
              .zh = "武多夫：啊啊啊，别过来！",
              .ja = "ヴドフ：わあああ、こっちに来ないで！",
              .ko = "부도프: 으아아, 이쪽으로 오지 마세요!",
              .zhHant = "武多夫：啊啊啊，別過來！"}},
        },
    .steps = "1-34",
    .opening = {1, 2, 3},
    .ending = {.node = "n93_j91_5_over", .lines = {{4}, {5}, {6, Ink::Yellow}}},
};

template RoomClass describe<Aqua2024>();

}  // namespace vaultlark::rooms
