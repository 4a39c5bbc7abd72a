// A noodle shop: an order has to go out, and the car key is missing.
#include "rooms/common/Room.h"
#include "rooms/games/FlipBoards.h"

namespace vaultlark::rooms {

class Lamian : public RoomFrame<Lamian> {
public:
    static const RoomSheet kSheet;

    void setupStaticVars() override { install(*this, kSheet); }
};

// The items table is JSON inside a raw string, so its quotes need no escapes, but the compiler
// sees plain text and won't report a missing brace or a misspelt key. The text must not contain a
// closing parenthesis followed by a quote, since that would end the literal early. FlipBoards is
// given no setup constant, just the node it belongs to.
constinit const RoomSheet Lamian::kSheet{
    .name = "Lamian",
    .story =
        {
            {1,
             {.en = "Uncle: Vudov, there is a takeaway needs to be delivered!",
              .zh = "叔叔：武多夫，有一份外卖要送！",
              .ja = "おじさん：ヴドフ、出前が入ったぞ！",
              .ko = "삼촌: 부도프, 배달 주문이 들어왔다!",
              .zhHant = "叔叔：武多夫，有一份外賣要送！"}},
            {2,
             {.en = "Vudov: Okay.",
              .zh = "武多夫：好的。",
              .ja = "ヴドフ：はーい。",
              .ko = "부도프: 네.",
              .zhHant = "武多夫：好的。"}},
            {3,
             {.en = "Vudov: Hey, where is the car key? Go and find it.",
              .zh = "武多夫：咦，车钥匙在哪儿？快去找找。",
              .ja = "ヴドフ：あれ、車の鍵はどこ？探さなきゃ。",
              .ko = "부도프: 어, 차 열쇠가 어디 있지? 찾아봐야겠다.",
              .zhHant = "武多夫：咦，車鑰匙在哪兒？快去找找。"}},
            {4,
             {.en = "Vudov: Ah, I found it!",
              .zh = "武多夫：啊，找到了！",
              .ja = "ヴドフ：あっ、見つけた！",
              .ko = "부도프: 아, 찾았어요!",
              .zhHant = "武多夫：啊，找到了！"}},
            {5,
             {.en = "Uncle: Don't make the guests wait too long, let's go.",
              .zh = "叔叔：别让客人等太久，出发吧。",
              .ja = "おじさん：お客さんを待たせちゃいけない、行こう。",
              .ko = "삼촌: 손님을 오래 기다리게 하면 안 되지, 가자.",
              .zhHant = "叔叔：別讓客人等太久，出發吧。"}},
        },
    .labels = {{"4-5", "结束语"}},
    .steps = "1-31",
    .items = R"({
        "s01_p01_1_1_timer_i.png":{"pop":["s01_p01_1_1_timer"]},
        "s01_p02_3_3_box_i.png":{"pop":["s01_p02_3_3_box"]},
        "s03_p02_1_2_1_mask_i.png":{"pop":["s03_p02_1_2_1_mask"]}})",
    .opening = {1, 2, 3},
    .ending = {.node = "s00_p01_3_over", .lines = {{4}, {5, Ink::Yellow}}},
    .games = {game<FlipBoards>("s02_p04")},
};

template RoomClass describe<Lamian>();

}  // namespace vaultlark::rooms
