// Homework is done, and there is a circus nearby.
#include "rooms/common/Room.h"
#include "rooms/games/ThrowingGame.h"
#include "rooms/games/TimingGame.h"

namespace vaultlark::rooms {

// Two games belong to nodes of this room. They are attached in code after the base has dealt with
// a node, so the order of the two steps is under the control of the override.
class Circus : public RoomFrame<Circus> {
public:
    static const RoomSheet kSheet;

    void setupStaticVars() override { install(*this, kSheet); }

    // The games come last, because the timing game looks at the visibility that the engine restores.
    void dealClickAbledNodes(Node* node, const std::string& name) override {
        // The MainScene qualifier calls the base version directly; without it the method would
        // call itself without end.
        MainScene::dealClickAbledNodes(node, name);
        // A call carries one name, so at most one of the two tests holds, and for other names the
        // base call is all that happens. The games are attached anew on each call with a matching
        // name.
        if (name == "s00_p03") attach<TimingGame>(*this, node, name);
        if (name == "s00_p02") attach<ThrowingGame>(*this, node, name);
    }
};

constinit const RoomSheet Circus::kSheet{
    .name = "Circus",
    .story =
        {
            {1,
             {.en = "Vudov: The homework is done!",
              .zh = "武多夫：作业做完啦！",
              .ja = "ヴドフ：宿題が終わったよ！",
              .ko = "부도프: 숙제 다 했어요!",
              .zhHant = "武多夫：作業做完啦！"}},
            {2,
             {.en = "Uncle: I heard that there is a circus nearby.",
              .zh = "叔叔：听说附近来了个马戏团。",
              .ja = "おじさん：近くにサーカスが来ているらしいよ。",
              .ko = "삼촌: 근처에 서커스단이 왔다더구나.",
              .zhHant = "叔叔：聽說附近來了個馬戲團。"}},
            {3,
             {.en = "Uncle: Maybe there is a surprise.",
              .zh = "叔叔：说不定会有惊喜哦。",
              .ja = "おじさん：何かいいことがあるかもしれないぞ。",
              .ko = "삼촌: 깜짝 선물이 있을지도 몰라.",
              .zhHant = "叔叔：說不定會有驚喜哦。"}},
            {4,
             {.en = "Vudov: Wow! It's a ticket to Bangkok!",
              .zh = "武多夫：哇！是去曼谷的机票！",
              .ja = "ヴドフ：わあ！バンコク行きのチケットだ！",
              .ko = "부도프: 와! 방콕행 티켓이에요!",
              .zhHant = "武多夫：哇！是去曼谷的機票！"}},
            {5,
             {.en = "Vudov: I'm really looking forward to it, let's go.",
              .zh = "武多夫：好期待啊，我们出发吧。",
              .ja = "ヴドフ：すごく楽しみ、さあ行こう。",
              .ko = "부도프: 정말 기대돼요, 어서 가요.",
              .zhHant = "武多夫：好期待啊，我們出發吧。"}},
        },
    .labels = {{"4-5", "结束语"}},
    .steps = "1-3 3_1 4-6 7_1 7-35",
    .items = R"({
        "s04_p01_1_1_gashapon_i.png":{"pop":["s04_p01_1_1_gashapon"]},
        "s05_p01_marshmallow_i.png":{"pop":["s05_p01_marshmallow"]}})",
    .opening = {1, 2, 3},
    .ending = {.node = "s09_p03_3_over", .lines = {{4}, {5, Ink::Yellow}}},
};

// Makes this unit provide describe for the room, so units that only declare the template can link
// to it.
template RoomClass describe<Circus>();

}  // namespace vaultlark::rooms
