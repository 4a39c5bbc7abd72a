// A day at the seaside with a broken parasol.
#include "rooms/common/Room.h"

namespace vaultlark::rooms {

// Pairs a room class with the constant sheet that fills it. The sheet carries the text, steps,
// item table and ending, and setupStaticVars() passes it to install() with the current object.
class Beach2023 : public RoomFrame<Beach2023> {
public:
    static const RoomSheet kSheet;

    void setupStaticVars() override { install(*this, kSheet); }
};

// With four story lines, the split is two and two: .opening takes 1 and 2, .ending takes 3 and
// then 4 in yellow. A line added to .story alone is named by neither list. The item table is JSON
// in a raw string, so its quotes need no escapes, but the compiler checks neither its syntax nor
// the names in it.
constinit const RoomSheet Beach2023::kSheet{
    .name = "Beach2023",
    .story =
        {
            {1,
             {.en = "Vudov: The sea at last! Ouch, the sand is burning hot!",
              .zh = "武多夫：终于到海边了！哎哟，沙子好烫！",
              .ja = "ヴドフ：やっと海だ！あちち、砂が熱い！",
              .ko = "부도프: 드디어 바다다! 앗, 모래가 너무 뜨거워요!",
              .zhHant = "武多夫：終於到海邊了！哎喲，沙子好燙！"}},
            {2,
             {.en = "Uncle: And our parasol is broken. Let's make some shade before we swim.",
              .zh = "叔叔：遮阳伞还坏了。游泳之前先弄个阴凉地儿吧。",
              .ja = "おじさん：おまけにパラソルが壊れている。泳ぐ前に日陰を作ろう。",
              .ko = "삼촌: 게다가 파라솔도 고장 났구나. 수영하기 전에 그늘부터 만들자.",
              .zhHant = "叔叔：遮陽傘還壞了。游泳之前先弄個陰涼地兒吧。"}},
            {3,
             {.en = "Vudov: Shade, a swim ring and a cold watermelon. Perfect!",
              .zh = "武多夫：有阴凉，有泳圈，还有冰西瓜，太完美了！",
              .ja = "ヴドフ：日陰に浮き輪に冷たいスイカ。完ぺきだね！",
              .ko = "부도프: 그늘에 튜브에 시원한 수박까지. 완벽해요!",
              .zhHant = "武多夫：有陰涼，有泳圈，還有冰西瓜，太完美了！"}},
            {4,
             {.en = "Uncle: Off you go into the waves. I'll guard the watermelon.",
              .zh = "叔叔：去玩水吧，西瓜由我来看着。",
              .ja = "おじさん：さあ泳いでおいで。スイカの番は任せなさい。",
              .ko = "삼촌: 어서 물에 들어가렴. 수박은 내가 지키마.",
              .zhHant = "叔叔：去玩水吧，西瓜由我來看著。"}},
        },
    .steps = "1-32",
    .items = R"({"s00_p04_brokensunumbrella_i.png":{"pop":["s00_p04_brokensunumbrella"]}})",
    .opening = {1, 2},
    .ending = {.node = "s04_p01_4_over", .lines = {{3}, {4, Ink::Yellow}}},
};

template RoomClass describe<Beach2023>();

}  // namespace vaultlark::rooms
