// The ring has gone missing at a friend's wedding.
#include "rooms/common/Room.h"

namespace vaultlark::rooms {

// Keeps a room's content in one constant sheet and its code down to one forwarding method. The
// sheet is declared in the class and initialised below it, where the story, steps, items and
// ending are filled in. setupStaticVars() then hands it to install() along with the room object.
class Wedding2023 : public RoomFrame<Wedding2023> {
public:
    // This is a declaration only: the storage comes from the definition after the class, and the
    // program may hold just one.
    static const RoomSheet kSheet;

    void setupStaticVars() override { install(*this, kSheet); }
};

constinit const RoomSheet Wedding2023::kSheet{
    .name = "Wedding2023",
    .story =
        {
            {1,
             {.en = "Uncle: My friend invited me to attend his wedding, Vudov, come along with me.",
              .zh = "叔叔：朋友邀请我参加他的婚礼，武多夫，跟我一起去吧。",
              .ja = "おじさん：友人の結婚式に招待されたんだ。ヴドフも一緒においで。",
              .ko = "삼촌: 친구 결혼식에 초대받았단다. 부도프, 같이 가자.",
              .zhHant = "叔叔：朋友邀請我參加他的婚禮，武多夫，跟我一起去吧。"}},
            {2,
             {.en = "Vudov: Great! I've always wanted to see what a wedding looks like.",
              .zh = "武多夫：太好了！我一直想看看婚礼是什么样的。",
              .ja = "ヴドフ：やった！結婚式って一度見てみたかったんだ。",
              .ko = "부도프: 좋아요! 결혼식이 어떤지 늘 보고 싶었어요.",
              .zhHant = "武多夫：太好了！我一直想看看婚禮是什麼樣的。"}},
            {3,
             {.en = "Uncle: Oh no, the wedding ring is missing. Let's help find it together!",
              .zh = "叔叔：糟了，结婚戒指不见了。我们一起帮忙找找吧！",
              .ja = "おじさん：大変だ、結婚指輪がなくなった。一緒に探してあげよう！",
              .ko = "삼촌: 이런, 결혼반지가 없어졌구나. 같이 찾아 주자!",
              .zhHant = "叔叔：糟了，結婚戒指不見了。我們一起幫忙找找吧！"}},
            {4,
             {.en = "Vudov: Found it!",
              .zh = "武多夫：找到了！",
              .ja = "ヴドフ：見つけた！",
              .ko = "부도프: 찾았어요!",
              .zhHant = "武多夫：找到了！"}},
            {5,
             {.en = "Uncle: You're a great detective, Vudov!",
              .zh = "叔叔：你真是个了不起的侦探，武多夫！",
              .ja = "おじさん：ヴドフは名探偵だね！",
              .ko = "삼촌: 부도프, 넌 훌륭한 탐정이구나!",
              .zhHant = "叔叔：你真是個了不起的偵探，武多夫！"}},
        },
    .steps = "1-46",
    .items = R"({
        "s00_p03_1_box_i.png":{"pop":["s00_p03_1_box"]},
        "s03_p02_2_bottle_i.png":{"pop":["s03_p02_bottle"]}})",
    .opening = {1, 2, 3},
    .ending = {.node = "s00_p03_1_box_over", .lines = {{4}, {5, Ink::Yellow}}},
};

template RoomClass describe<Wedding2023>();

}  // namespace vaultlark::rooms
