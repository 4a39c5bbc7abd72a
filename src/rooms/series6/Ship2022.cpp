// On the cruise ship, the cabin's card has gone missing.
#include "rooms/common/Room.h"

namespace vaultlark::rooms {

// Describes the cruise ship cabin as constant data and gives it to install through
// setupStaticVars. The sheet covers 35 steps, a story split into three opening and two closing
// lines, and a pair of keys that combine into a new one. The ids in the label key and the ending
// must stay in step with the story.
class Ship2022 : public RoomFrame<Ship2022> {
public:
    static const RoomSheet kSheet;

    void setupStaticVars() override { install(*this, kSheet); }
};

// Each of the two keys has its own entry that names the other under combine, and both give
// s00_p04_2_newkey_i.png as the result. Both also carry answer_16 and hint_16. If step 16 were
// renumbered, these references would have to be checked by hand in both entries, because they are
// plain text to the compiler.
constinit const RoomSheet Ship2022::kSheet{
    .name = "Ship2022",
    .story =
        {
            {1,
             {.en = "Vudov: What a beautiful sea~ The scenery on the cruise ship is really good.",
              .zh = "武多夫：好美的大海～邮轮上的风景真不错。",
              .ja = "ヴドフ：きれいな海だなあ～船からの景色は最高だね。",
              .ko = "부도프: 바다가 정말 예뻐요~ 크루즈에서 보는 경치가 참 좋네요.",
              .zhHant = "武多夫：好美的大海～郵輪上的風景真不錯。"}},
            {2,
             {.en = "Uncle: Yes, let's go to our room and pack our luggage first.",
              .zh = "叔叔：是啊，我们先去房间整理行李吧。",
              .ja = "おじさん：そうだね、まずは部屋で荷物を片付けよう。",
              .ko = "삼촌: 그래, 먼저 방에 가서 짐부터 정리하자.",
              .zhHant = "叔叔：是啊，我們先去房間整理行李吧。"}},
            {3,
             {.en = "Uncle: Hey, where is the room card?",
              .zh = "叔叔：咦，房卡去哪儿了？",
              .ja = "おじさん：あれ、ルームキーはどこだ？",
              .ko = "삼촌: 어, 객실 카드가 어디 갔지?",
              .zhHant = "叔叔：咦，房卡去哪兒了？"}},
            {4,
             {.en = "Vudov: Ah, I found it.",
              .zh = "武多夫：啊，找到了。",
              .ja = "ヴドフ：あっ、見つけた。",
              .ko = "부도프: 아, 찾았어요.",
              .zhHant = "武多夫：啊，找到了。"}},
            {5,
             {.en =
                  "Uncle: There are a lot of fun places on the cruise, so come out and play after you put your luggage away~",
              .zh = "叔叔：邮轮上有很多好玩的地方，放好行李就出来玩吧～",
              .ja = "おじさん：船には楽しい場所がたくさんあるから、荷物を置いたら遊びに行こう～",
              .ko = "삼촌: 크루즈에는 재미있는 곳이 많으니 짐을 두고 나와서 놀자~",
              .zhHant = "叔叔：郵輪上有很多好玩的地方，放好行李就出來玩吧～"}},
        },
    .labels = {{"4-5", "结束语"}},
    .steps = "1-35",
    .items = R"({
        "s03_p04_3_key_i.png":{
            "combine":["s00_p04_2_key_i.png"],
            "combineItem":["s00_p04_2_newkey_i.png"],
            "hints":["answer_16","hint_16"]},
        "s00_p04_2_key_i.png":{
            "combine":["s03_p04_3_key_i.png"],
            "combineItem":["s00_p04_2_newkey_i.png"],
            "hints":["answer_16","hint_16"]}})",
    .opening = {1, 2, 3},
    .ending = {.node = "s03_p04_4_over", .lines = {{4}, {5, Ink::Yellow}}},
};

template RoomClass describe<Ship2022>();

}  // namespace vaultlark::rooms
